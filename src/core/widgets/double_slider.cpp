/*
 * Turns presses and drags on a bar into two ordered whole numbers. A press chooses the nearer
 * handle, and setValueIndex_ keeps that choice for the drags that follow. PointerValue maps the
 * touch to the value range, and MoveHandle rounds it, stores it, redraws and raises the event.
 */
#include "core/widgets/double_slider.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/screen.hpp"

namespace game {
namespace {

constexpr Color kHeldTint = Color::Hex(0xc8c8c8);

}  // namespace

void DoubleSlider::OnPointerDown(const PointerEvent& event) {
  const float value = PointerValue(event);
  const float lower = values[0];
  // When the handles meet, the side of the press decides, because each can move only away from the
  // other: with both at 5, a press at 3.2 takes the lower one. Equal distances take the upper.
  const float upper = values[1];
  const bool takesLower =
      lower == upper ? value < lower : std::abs(value - lower) < std::abs(value - upper);
  setValueIndex_ = takesLower ? 0 : 1;
  TintHandle(setValueIndex_, kHeldTint);
  SoundManager::PlaySliderOn();
  // Silent, as the press has just played its own sound.
  MoveHandle(value, false);
}

void DoubleSlider::OnPointerUp(const PointerEvent&) {
  TintHandle(0, kWhite);
  TintHandle(1, kWhite);
  SoundManager::PlaySliderOff();
}

void DoubleSlider::OnDrag(const PointerEvent& event) { MoveHandle(PointerValue(event), true); }

float DoubleSlider::PointerValue(const PointerEvent& event) const {
  const Rect bar = GetNode().LocalRect();
  const float share =
      InverseLerp(bar.min.x, bar.max.x, Screen::ToLocal(GetNode(), event.position).x);
  return Lerp<float>(minValue, maxValue, share);
}

void DoubleSlider::MoveHandle(float pointerValue, bool withSound) {
  const int nearest = RoundToInt(pointerValue);
  // The other handle's value is the limit, which keeps values[0] <= values[1].
  const int value =
      setValueIndex_ == 0 ? std::min(nearest, values[1]) : std::max(values[0], nearest);
  // A drag within the same whole number makes no sound and raises no event.
  if (value == values[setValueIndex_]) return;
  if (withSound) SoundManager::PlaySliderMove();
  values[setValueIndex_] = value;
  UpdateDisplay();
  OnValueChanged.Raise(values[0], values[1]);
}

void DoubleSlider::TintHandle(int index, Color color) {
  handles[index]->Child(0).Require<Image>().SetColor(color);
}

void DoubleSlider::UpdateDisplay() {
  const float width = GetNode().Size().x;
  const float lower = width * InverseLerp(minValue, maxValue, values[0]);
  const float upper = width * InverseLerp(minValue, maxValue, values[1]);
  handles[0]->SetAnchoredPosition({lower, 0});
  handles[1]->SetAnchoredPosition({upper, 0});
  // Insets from the left and right edges: values 2 and 6 of 0..10 on a width of 200 give 40 and
  // 200 - 120 = 80.
  fillMask->Fill(lower, 0, width - upper, 0);
}

}  // namespace game
