/*
 * Decides which part of the world is shown and converts between world and screen points. Each
 * View::Update moves the enabled cameras' tracked points, picks the driver and blends from the
 * framing where the last change of driver began. The conversions read the resulting framing from
 * the shared state, so they change only when Update or the screen size does.
 */
#include "engine/render/camera.hpp"

#include <vector>

#include "engine/base/run.hpp"
#include "engine/render/redraw.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

/// The share of a camera's lag that is left after its damping time.
constexpr float kLagLeft = 0.01f;

struct Framing {
  Vec2 centre;
  float size = 7.5f;
};

struct ViewState {
  std::vector<Camera*> cameras;
  Ref<Camera> driver;
  Framing now;
  Framing glideStart;
  /// From 0 to 1.
  float glide = 1;
  /// The cameras settle during the first frame, so there is nothing to glide from yet.
  bool cut = true;
  Color background = kBlack;
};

RunStatic<ViewState> state;

// Screen units to a world unit: a height of 1080 at size 7.5 gives 1080 / 15 = 72.
float UnitsToScreen() { return Screen::Height() / (2 * state->now.size); }

}  // namespace

Vec2 Camera::Focus() const {
  if (!follow) return GetNode().WorldPosition();
  return (tracking_ ? tracked_ : Target()) + GetNode().Position();
}

void Camera::OnEnable() {
  state->cameras.push_back(this);
  SnapToTarget();
}

void Camera::OnDisable() { std::erase(state->cameras, this); }

Vec2 Camera::Target() const { return follow->WorldPosition() * Vec2(followX, followY); }

// The lag shrinks by a power of the time passed, so for a target at rest the frame rate does not
// matter. With a damping of 0.5, a step of 0.25 leaves 0.01^0.5, a tenth of the lag.
void Camera::Track(float seconds) {
  if (follow) {
    const bool lags = tracking_ && damping > 0;
    tracked_ = lags ? Lerp(Target(), tracked_, std::pow(kLagLeft, seconds / damping)) : Target();
  }
  // Without a target this turns false, so a target set later is met without lag.
  tracking_ = static_cast<bool>(follow);
}

Vec2 View::Centre() { return state->now.centre; }
float View::Size() { return state->now.size; }
Rect View::Bounds() { return Rect::Around(Centre(), Screen::Size() / UnitsToScreen()); }

Affine View::WorldToScreen(const Affine& toWorld) {
  const float scale = UnitsToScreen();
  return {toWorld.xAxis * scale, toWorld.yAxis * scale, WorldToScreen(toWorld.origin)};
}

Vec2 View::WorldToScreen(Vec2 worldPoint) {
  return (worldPoint - Centre()) * UnitsToScreen() + Screen::Size() / 2.f;
}

Vec2 View::ScreenToWorld(Vec2 screenPoint) {
  return (screenPoint - Screen::Size() / 2.f) / UnitsToScreen() + Centre();
}

Color View::Background() { return state->background; }
void View::SetBackground(Color color) {
  if (state->background != color) Redraw::Ask();
  state->background = color;
}
void View::Cut() { state->cut = true; }

void View::Update() {
  ViewState& view = *state;
  Camera* driver = nullptr;
  for (Camera* camera : view.cameras) {
    if (view.cut) camera->SnapToTarget();
    camera->Track(Clock::Delta());
    // The list is in enabling order, so at equal priority the later camera wins.
    if (!driver || camera->priority >= driver->priority) driver = camera;
  }
  if (!driver) return;
  if (view.driver != driver) {
    view.driver = driver;
    // Starting from the present framing keeps the view from jumping when a glide is interrupted.
    view.glideStart = view.now;
    view.glide = 0;
  }
  // The exchange stands first so that the request is used up even if the blend time is 0. That
  // time also must not reach the division below.
  const bool cut = std::exchange(view.cut, false) || driver->blendTime <= 0;
  view.glide = cut ? 1 : Clamp01(view.glide + Clock::RealDelta() / driver->blendTime);
  // The share of the old framing still in the mix: a glide of 0.25 leaves about 0.84, and 1 leaves
  // none.
  const float left = 1 - glm::smoothstep(0.f, 1.f, view.glide);
  const Vec2 centre = Lerp(driver->Focus(), view.glideStart.centre, left);
  const float size = Lerp(driver->size, view.glideStart.size, left);
  if (centre != view.now.centre || size != view.now.size) Redraw::Ask();
  view.now = {centre, size};
}

}  // namespace engine
