#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "player/crossing/ground_ui_base.hpp"

namespace engine {
class Label;
}

namespace game {

class CustomButtonLongPressDisableable;
class groundWarpLongPress;
class TotemData;
class warpPosText;

/// The one button for warping in the ground. It stays hidden until the player has had a machine.
class groundWarpUI final : public GroundUIBase {
 public:
  /// What a long press does.
  enum class Mode { None, Put, Warp };

  Mode mode = Mode::None;
  Ref<CustomButtonLongPressDisableable> button;
  Ref<Label> countText;
  /// The button's looks, by `Mode`.
  std::array<Ref<Node>, 3> modeObs;
  /// Shown for `Mode::None` instead of its look while a machine stands elsewhere in this ground:
  /// the warp is there, not here.
  Ref<Node> awayOb;
  Ref<game::groundWarpLongPress> groundWarpLongPress;
  /// Turns burning torches into warp points.
  const TotemData* fireTotem = nullptr;

  void InitSet() override;
  void EnterGround() override;
  void ExitGround() override;
  /// Settles the mode for a player on `cell`.
  void OnPlayerMove(Cell cell);
  void OnPutTorch();

 private:
  void SetMode(Mode value);
  void ShowCount();
};

/// The two actions of the warp button.
class groundWarpLongPress final : public Component {
 public:
  Ref<game::groundWarpUI> groundWarpUI;
  Ref<game::warpPosText> warpPosText;
  AudioClip putSound;

  void OnLongPress(game::groundWarpUI::Mode mode);
  void PutMachine();
  static void Warp();
};

}  // namespace game
