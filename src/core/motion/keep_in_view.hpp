#pragma once

#include "core/game.hpp"

namespace game {

/// Slides a label hung in the world sideways, as little as it takes, so that it stays whole on the
/// screen while what it hangs over stands near the screen's side.
class KeepInView final : public Component {
 public:
  /// Room kept between the node and the screen's side, in world units.
  float margin = 0.15f;

  void OnLateUpdate() override;

 private:
  /// How far the node stands from where it was put, in its parent's units.
  float shift_ = 0;
  /// Where the node stood, and the view, when it was last placed: until either moves, it stays.
  Rect slidTo_;
  Rect slidIn_;
};

}  // namespace game
