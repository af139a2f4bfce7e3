#pragma once

#include <functional>

#include "engine/base/event.hpp"
#include "engine/base/math.hpp"

namespace engine {

class Node;
class Pixels;

/// The area that the game is shown in: 1080 units wide, 1920 or more high, origin bottom left.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kMinHeight = 1920;

  static float Width() { return kWidth; }
  static float Height();
  static Vec2 Size() { return {kWidth, Height()}; }
  static Rect Bounds();
  /// The part that no notch or rounded corner hides.
  static Rect SafeArea();

  /// Raised when the window has changed shape, after the canvases have followed it.
  static inline StaticEvent<> Resized;

  /// From a node's own space to the screen, whether it is on a canvas or in the world.
  static Affine FromLocal(const Node& node);
  static Vec2 ToLocal(const Node& node, Vec2 screenPoint);
  /// The upright bounds of a node's rectangle on the screen.
  static Rect RectOf(const Node& node);

  /// Draws the scene as it stands and returns `area`, one pixel to a unit.
  static Pixels Capture(Rect area);

  /// For hosts.
  static void Resize(float height, float topInset = 0, float bottomInset = 0);
  static void SetCapturer(std::function<Pixels()> captureWholeScreen);
};

}  // namespace engine
