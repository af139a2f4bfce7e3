#pragma once

#include "core/scene/late_start_component.hpp"

namespace game {

/// Keeps a stretched node, directly under a canvas, clear of the screen's top and bottom insets.
/// The insets are measured once in a run, by the first panel under an enabled canvas.
class SafeAreaPanel : public LateStartComponent {
 public:
  /// The offsets that take a stretched child of a panel out to the whole screen.
  static Vec2 OffsetMin();
  static Vec2 OffsetMax();

 protected:
  void OnFirstFrame() override;
  void LateStart() override;
};

/// Lets a stretched node inside a safe-area panel cover the whole screen again.
class InSafeAreaFullScreenPanel : public LateStartComponent {
 protected:
  void LateStart() override;
};

}  // namespace game
