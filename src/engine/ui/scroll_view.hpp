#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/axis.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

/// Moves a content node behind a masked viewport by finger and wheel. It glides on after a flick,
/// gives a little at the ends and springs back, all in real time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  /// How far one notch of the wheel moves the content.
  static constexpr float kWheelStep = 220;

  Ref<Node> viewport;
  /// A child of the viewport. Code may set its anchored position at any time.
  Ref<Node> content;
  /// Optional: stretched over the part of its parent that is in view, and hidden if all fits.
  Ref<Node> thumb;
  Axis axis = Axis::Vertical;
  bool inertia = true;

  /// Makes the child "viewport", which fills the node and catches fingers, and in it "content",
  /// which it returns. The content hangs from the top and spans the width, or starts at the left
  /// and spans the height; a layout gives it its length.
  Node& MakeParts(Axis scrollAxis);

  /// 0 at the bottom or the left end, 1 at the top or the right end. Content that fits counts as
  /// being at its start: 1 when vertical, 0 when horizontal.
  float NormalizedPosition() const;
  /// Also stops any glide. Not-a-number is ignored.
  void SetNormalizedPosition(float position);
  /// Brings a node of the content as near to the middle of the view as the ends allow.
  void CentreOn(const Node& target);

  void StopMoving();
  bool IsDragging() const { return dragging_; }

  void OnMayDrag() override { StopMoving(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// The offsets of the content at the two ends; equal when it fits.
  struct Range {
    float min;
    float max;

    float Clamp(float offset) const { return std::clamp(offset, min, max); }
  };

  Range GetRange() const;
  float Offset() const;
  void SetOffset(float offset);
  float ViewLength() const;
  float FingerAt(const PointerEvent& event) const;
  void Glide(float seconds);
  void PlaceThumb();

  bool dragging_ = false;
  /// The offset, less the finger's place, when the drag began.
  float grip_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
  float wheelLeft_ = 0;
};

}  // namespace engine
