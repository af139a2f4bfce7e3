/*
 * Fits a screen of fixed width and bounded height into a window, and converts points between
 * window fractions, measured from the top left, and screen units, whose y runs upwards.
 */
#include "engine/host/window_fit.hpp"

#include "engine/render/screen.hpp"

namespace engine {
namespace {

constexpr float kMaxScreenHeight = 2520;

}  // namespace

WindowFit::WindowFit(Cell windowSize)
    : window(glm::max(windowSize, 1)),
      screenHeight(std::clamp(std::ceil(Screen::kWidth * window.y / window.x), Screen::kMinHeight,
                              kMaxScreenHeight)) {
  const float aspect = screenHeight / Screen::kWidth;
  size.x = std::clamp(RoundToInt(window.y / aspect), 1, window.x);
  // The 0.01 keeps a float error from costing a row: 799.9999 still floors to 800.
  size.y = std::clamp(FloorToInt(size.x * aspect + 0.01f), 1, window.y);
  corner = (window - size) / 2;
}

Vec2 WindowFit::ToScreen(Vec2 fraction) const {
  // Nothing is clamped: a point over the left bar gets a negative x.
  const Vec2 fromTopLeft = (fraction * Vec2(window) - Vec2(corner)) * (Screen::kWidth / size.x);
  return {fromTopLeft.x, screenHeight - fromTopLeft.y};
}

Vec2 WindowFit::ToFraction(Vec2 screenPoint) const {
  const Vec2 fromTopLeft(screenPoint.x, screenHeight - screenPoint.y);
  return (fromTopLeft * (size.x / Screen::kWidth) + Vec2(corner)) / Vec2(window);
}

}  // namespace engine
