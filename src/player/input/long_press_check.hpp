#pragma once

#include "core/game.hpp"

namespace game {

/// Watches whether the player has found out that an arrow can be held, and tells one who keeps
/// tapping.
class playerArrowInputLongPressCheck : public Component {
 public:
  static constexpr float longPressBorder = 0.8f;

  void StartPress();
  void EndPress();

  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void Settle();

  bool whilePress_ = false;
  bool knowLongPress_ = false;
  float pressTime_ = 0;
  int tapCount_ = 0;
  int longPressCount_ = 0;
};

}  // namespace game
