/*
 * Moves a content node along one axis behind a masked viewport. A drag places the content directly
 * while the late update measures its speed; once the finger is off, the same update glides on,
 * spends the distance the wheel has asked for and springs the content back into its range. The
 * range is worked out anew from the present sizes at each use, and setting a position from code
 * stops the motion.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/layout.hpp"

namespace engine {
namespace {

constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kStretch = 0.5f;
constexpr float kShortestThumb = 0.06f;

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.4f;
constexpr float kOverrunFriction = 36;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 22;
constexpr float kVelocityMemory = 25;

// The share left after a time. It suits uneven frames: two steps of 0.01 s leave as much as one of
// 0.02 s.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

/// How far the content follows a finger that pulls it past an end: ever less, never a whole view.
float Stretched(float pull, float view) {
  // In a view of 400, a pull of 200 moves the content 100 * 400 / 500 = 80.
  return view > 0 ? pull * kStretch * view / (std::abs(pull) * kStretch + view) : 0;
}

}  // namespace

Node& ScrollView::MakeParts(Axis scrollAxis) {
  axis = scrollAxis;
  viewport = GetNode().AddChild("viewport").Fill();
  viewport->Add<Image>().SetColor(kClear);
  viewport->Add<RectMask>();
  content = viewport->AddChild("content");
  if (axis == Axis::Vertical) return content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
  return content->SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
}

float ScrollView::NormalizedPosition() const {
  const Range range = GetRange();
  if (range.min == range.max) return axis == Axis::Vertical ? 1 : 0;
  // The greatest offset gives 0 and the least gives 1, so 1 is the top of a column and 0 the left
  // of a strip.
  return 1 - InverseLerp(range.min, range.max, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
  if (std::isnan(position)) return;
  RefreshLayout(*content);
  const Range range = GetRange();
  SetOffset(Lerp(range.max, range.min, Clamp01(position)));
  StopMoving();
}

void ScrollView::CentreOn(const Node& target) {
  RefreshLayout(*content);
  const Vec2 away = viewport->ToLocal(target.WorldRect().Centre()) - viewport->LocalRect().Centre();
  SetOffset(GetRange().Clamp(Offset() - away[IndexOf(axis)]));
  StopMoving();
}

void ScrollView::StopMoving() {
  velocity_ = 0;
  wheelLeft_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  lastOffset_ = Offset();
  // Keeps the content from jumping to the finger: offset 40 with the finger at 10 gives a grip of
  // 30, and the finger at 25 then asks for 55.
  grip_ = Offset() - FingerAt(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = grip_ + FingerAt(event);
  const float inside = GetRange().Clamp(wanted);
  SetOffset(inside + Stretched(wanted - inside, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(Vec2 notches) {
  if (dragging_) return;
  velocity_ = 0;
  // Most mice have one wheel, so it moves a sideways strip too.
  wheelLeft_ += kWheelStep * (axis == Axis::Vertical ? -notches.y : notches.y - notches.x);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Clock::RealDelta();
  if (seconds <= 0) return;
  if (dragging_) {
    const float speed = (Offset() - lastOffset_) / seconds;
    // Blends in the speeds of recent frames: one of 0.02 s keeps about 61% of the old value. A
    // finger that rests before lifting lets the speed die away, so nothing is thrown.
    velocity_ = Lerp(speed, velocity_, Remaining(kVelocityMemory, seconds));
    lastOffset_ = Offset();
  } else {
    Glide(seconds);
  }
  if (thumb) PlaceThumb();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMoving();
}

void ScrollView::Glide(float seconds) {
  const Range range = GetRange();
  float offset = Offset();
  if (wheelLeft_ != 0) {
    const bool last = std::abs(wheelLeft_) < kRestingDistance;
    const float left = last ? 0 : wheelLeft_ * Remaining(kWheelRate, seconds);
    // Moves by the part of the wheel's distance used up in this frame, about 36 of 100 in 0.02 s.
    // Clamping keeps the wheel from pulling past an end.
    offset = range.Clamp(offset + wheelLeft_ - left);
    wheelLeft_ = left;
  }

  if (!inertia || std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  offset += velocity_ * seconds;
  const float inside = range.Clamp(offset);
  velocity_ *= Remaining(offset == inside ? kGlideFriction : kOverrunFriction, seconds);

  // The limit keeps a list that has just shrunk from flying in from far away.
  const float limit = ViewLength();
  const float overrun =
      std::clamp(offset - inside, -limit, limit) * Remaining(kSpringRate, seconds);
  SetOffset(std::abs(overrun) < kRestingDistance ? inside : inside + overrun);
}

void ScrollView::PlaceThumb() {
  const Range range = GetRange();
  thumb->SetActive(range.max > range.min);
  if (!thumb->IsActive()) return;
  const float view = ViewLength();
  // With a view of 100 and a range of 200 the thumb takes a third of its track; at position 1 it
  // spans 2/3 to 1.
  const float share = std::max(kShortestThumb, view / (view + range.max - range.min));
  Vec2 min = thumb->AnchorMin();
  Vec2 max = thumb->AnchorMax();
  const int i = IndexOf(axis);
  min[i] = NormalizedPosition() * (1 - share);
  max[i] = min[i] + share;
  thumb->SetAnchors(min, max);
}

ScrollView::Range ScrollView::GetRange() const {
  const int i = IndexOf(axis);
  const Rect view = viewport->LocalRect();
  const Rect own = content->LocalRect();
  const float anchor = content->Position()[i] - Offset();
  const float endsMeet = view.max[i] - own.max[i] - anchor;
  const float startsMeet = view.min[i] - own.min[i] - anchor;
  // Content longer than the view can scroll: 300 in a view of 100, anchored and pivoted at the
  // top, ranges from 0 to 200. Shorter content gets a single resting offset, on the side of its
  // pivot.
  if (endsMeet < startsMeet) return {endsMeet, startsMeet};
  const float rest = Lerp(startsMeet, endsMeet, content->Pivot()[i]);
  return {rest, rest};
}

float ScrollView::Offset() const { return content->AnchoredPosition()[IndexOf(axis)]; }

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[IndexOf(axis)] = offset;
  content->SetAnchoredPosition(position);
}

float ScrollView::ViewLength() const { return std::max(0.f, viewport->Size()[IndexOf(axis)]); }

float ScrollView::FingerAt(const PointerEvent& event) const {
  return Screen::ToLocal(*viewport, event.position)[IndexOf(axis)];
}

}  // namespace engine
