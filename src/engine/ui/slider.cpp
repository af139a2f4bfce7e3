/*
 * Keeps a number inside its range and mirrors it in the anchors of two optional nodes. Presses and
 * drags turn the finger's place on the track into a value for SetValue, while a new range and the
 * first frame use the silent path.
 */
#include "engine/ui/slider.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

Vec2 With(Vec2 vector, Axis axis, float value) {
  vector[IndexOf(axis)] = value;
  return vector;
}

}  // namespace

Slider& Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValueSilently(value_);
  return *this;
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) changed.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  // Rounding comes before the clamp, so the range has the last word.
  value_ = std::clamp(wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, min_, max_);
  const float share = InverseLerp(min_, max_, value_);
  if (fill) {
    fill->SetAnchors(With(fill->AnchorMin(), axis, 0), With(fill->AnchorMax(), axis, share));
  }
  if (handle) {
    // Equal lower and upper anchors pin the handle to one point: in a range of 0 to 10, a value of
    // 4 puts both at 0.4.
    handle->SetAnchors(With(handle->AnchorMin(), axis, share),
                       With(handle->AnchorMax(), axis, share));
  }
}

Vec2 Slider::PointOf(float value) const {
  const Rect track = Track().LocalRect();
  const int i = IndexOf(axis);
  const float along = Lerp(track.min[i], track.max[i], InverseLerp(min_, max_, value));
  return Screen::FromLocal(Track()).Apply(With(track.Centre(), axis, along));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

// The reverse of PointOf: both go through the track's local rectangle.
void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = Track().LocalRect();
  const int i = IndexOf(axis);
  const float along = Screen::ToLocal(Track(), event.position)[i];
  SetValue(Lerp(min_, max_, InverseLerp(track.min[i], track.max[i], along)));
}

void Slider::OnFirstFrame() { SetValueSilently(value_); }

const Node& Slider::Track() const {
  if (handle) return *handle->Parent();
  return fill ? *fill->Parent() : GetNode();
}

}  // namespace engine
