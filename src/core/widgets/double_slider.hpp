#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

/// Picks a range of whole numbers with two handles, which may meet but never pass. It sits on the
/// bar; the bar or something on it must catch touches.
class DoubleSlider : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public DragHandler {
 public:
  int minValue = 0;
  int maxValue = 1;
  std::array<int, 2> values{0, 1};
  /// A child of the bar that holds the fill. It is kept between the handles.
  Ref<Node> fillMask;
  /// Anchored at the bar's left edge, each with its picture as its first child.
  std::array<Ref<Node>, 2> handles;
  /// The lower and the upper value.
  Event<int, int> OnValueChanged;

  int Value0() const { return values[0]; }
  int Value1() const { return values[1]; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 protected:
  void OnFirstFrame() override { UpdateDisplay(); }

 private:
  float PointerValue(const PointerEvent& event) const;
  void MoveHandle(float pointerValue, bool withSound);
  void TintHandle(int index, Color color);
  void UpdateDisplay();

  int setValueIndex_ = 0;
};

}  // namespace game
