/*
 * Holds the screen's current height, safe area and capture function, and converts between node
 * space and screen space. The host feeds it through `Resize` and `SetCapturer`; `Capture` throws
 * until a capturer is set. `ToLocal` and `RectOf` both build on `FromLocal`, so the choice between
 * world and canvas is made in one place.
 */
#include "engine/render/screen.hpp"

#include "engine/base/run.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/redraw.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

struct ScreenState {
  float height = Screen::kMinHeight;
  Rect safeArea{{0, 0}, {Screen::kWidth, Screen::kMinHeight}};
  std::function<Pixels()> capture;
};

RunStatic<ScreenState> state;

}  // namespace

float Screen::Height() { return state->height; }
Rect Screen::Bounds() { return {{0, 0}, Size()}; }
Rect Screen::SafeArea() { return state->safeArea; }

Affine Screen::FromLocal(const Node& node) {
  const Canvas* canvas = Canvas::Of(node);
  const bool inWorld = !canvas || canvas->Mode() == CanvasMode::World;
  // The transform of a node on any other canvas is already in screen units, so only world nodes go
  // through the view.
  return inWorld ? View::WorldToScreen(node.WorldTransform()) : node.WorldTransform();
}

Vec2 Screen::ToLocal(const Node& node, Vec2 screenPoint) {
  return FromLocal(node).Inverse().Apply(screenPoint);
}

Rect Screen::RectOf(const Node& node) { return FromLocal(node).Bounds(node.LocalRect()); }

Pixels Screen::Capture(Rect area) {
  if (!state->capture) throw std::logic_error("There is no host to capture the screen");
  const Pixels whole = state->capture();
  const Cell corner(area.min);
  // The slack keeps a rounding error from costing a whole row.
  Pixels part(FloorToInt(area.Size().x + 0.01f), FloorToInt(area.Size().y + 0.01f));
  // Clips the copy to the picture; whatever lies outside stays transparent in `part`. With a
  // corner at x = -10 and a part 50 wide, `left` is 0 and 40 pixels are copied, starting at column
  // 10 of the part.
  const int left = std::max(corner.x, 0);
  const int width = std::min(corner.x + part.Width(), whole.Width()) - left;
  const int top = std::min(corner.y + part.Height(), whole.Height());
  for (int y = std::max(corner.y, 0); y < top && width > 0; ++y) {
    std::copy_n(&whole.Bytes()[size_t{4} * (y * whole.Width() + left)], 4 * width,
                &part.Bytes()[size_t{4} * ((y - corner.y) * part.Width() + left - corner.x)]);
  }
  return part;
}

void Screen::Resize(float height, float topInset, float bottomInset) {
  const Rect safeArea{{0, bottomInset}, {kWidth, height - topInset}};
  // A repeated call with the same shape asks for no redraw and raises nothing.
  if (height == state->height && safeArea == state->safeArea) return;
  state->height = height;
  state->safeArea = safeArea;
  Redraw::Ask();
  // The new state must be stored before this, and the canvases fitted before `Resized`, so that
  // listeners find everything in the new shape.
  for (Canvas* canvas : Canvas::Active()) canvas->FitToScreen();
  Resized.Raise();
}

void Screen::SetCapturer(std::function<Pixels()> captureWholeScreen) {
  state->capture = std::move(captureWholeScreen);
}

}  // namespace engine
