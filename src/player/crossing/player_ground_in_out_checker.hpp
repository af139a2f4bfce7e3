#pragma once

#include <functional>

#include "core/scene/scene_entity.hpp"

namespace game {

class InGroundUis;
class playerGetDigResult;

/// Starts a dig run when the player sets off below the surface row, and ends it, banking the haul,
/// when they set off back onto it.
class playerGroundInOutChecker : public SceneEntity<playerGroundInOutChecker> {
 public:
  /// What a crossing asks of the top bar.
  struct TopMenuActions {
    Action OpenTopMenu = [] {};
    Action CloseTopMenu = [] {};
    std::function<void(bool open)> DebugSetOpen = [](bool) {};
  };

  /// True on entering the ground. By then the widgets have started, or the haul is banked.
  static inline StaticEvent<bool> OnPlayerInOutGroundListener;

  TopMenuActions topMenu;
  Ref<InGroundUis> inGroundUis;
  Ref<game::playerGetDigResult> playerGetDigResult;

  /// Only a crossing changes it.
  bool inGround = false;

  /// For developers: switches the looks between surface and ground without starting a run.
  void SwitchStats();

  void OnFirstFrame() override;

 private:
  void OnPlayerMove(Cell cell);
  void InGround();
  void OutGround();

  bool debugModeGround_ = false;
};

}  // namespace game
