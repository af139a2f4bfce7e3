#pragma once

#include "engine/ui/axis.hpp"
#include "engine/ui/control.hpp"

namespace engine {

/// Picks a number from a range, which grows to the right or upwards. A press anywhere on it brings
/// the handle there.
class Slider : public Control, public DragHandler {
 public:
  /// Both optional. The fill is stretched over its parent as far as the value reaches; the handle
  /// is anchored at that point of its parent, which is the track that the finger is measured on.
  Ref<Node> fill;
  Ref<Node> handle;
  Axis axis = Axis::Horizontal;
  bool wholeNumbers = false;
  Event<float> changed;

  float Min() const { return min_; }
  float Max() const { return max_; }
  /// Keeps the value within the new range, without raising `changed`.
  Slider& SetRange(float min, float max);

  float Value() const { return value_; }
  /// Keeps the value within the range and raises `changed` if it is new.
  void SetValue(float value);
  void SetValueSilently(float value);

  /// The point of the screen that stands for a value.
  Vec2 PointOf(float value) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 protected:
  void OnFirstFrame() override;

 private:
  const Node& Track() const;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
