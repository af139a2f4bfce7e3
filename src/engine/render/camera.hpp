#pragma once

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// One way of looking at the world. Of the enabled cameras, the one with the highest priority
/// drives the `View` (the last enabled, among equals), and the view glides over when that changes.
class Camera : public Component {
 public:
  /// Half the height of the view, in world units.
  float size = 7.5f;
  int priority = 10;
  /// Seconds of unscaled time that the view takes to glide to this camera.
  float blendTime = 0.5f;

  /// Without a target the camera looks at its node's world position. With one, it looks at the
  /// target plus its node's local position, so moving or shaking the node works either way.
  Ref<Node> follow;
  /// An axis that is not followed counts the target as at 0.
  bool followX = true;
  bool followY = true;
  /// Seconds in which the camera all but catches up with its target; 0 sticks to it.
  float damping = 0;

  /// The point that this camera looks at.
  Vec2 Focus() const;
  /// Drops the lag behind the target, as after a warp.
  void SnapToTarget() { tracking_ = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class View;

  Vec2 Target() const;
  void Track(float seconds);

  Vec2 tracked_{0, 0};
  bool tracking_ = false;
};

/// The part of the world that is on the screen. It moves once a frame, after all updates.
class View {
 public:
  static Vec2 Centre();
  /// Half the height, in world units.
  static float Size();
  static Rect Bounds();

  /// Carries a world transform on to the screen, without losing precision far from the origin.
  static Affine WorldToScreen(const Affine& toWorld);
  static Vec2 WorldToScreen(Vec2 worldPoint);
  static Vec2 ScreenToWorld(Vec2 screenPoint);

  /// The colour behind everything.
  static Color Background();
  static void SetBackground(Color color);

  /// Ends any glide and lag at the next update.
  static void Cut();

  /// The engine's step for each frame.
  static void Update();
};

}  // namespace engine
