/*
 * Darkens a graphic during a press. restingColor_ holds the graphic's own colour from down to
 * release and is empty otherwise, so a second down cannot save the darkened colour as the resting
 * one.
 */
#include "engine/ui/control.hpp"

#include "engine/render/graphic.hpp"

namespace engine {
namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void Control::OnPointerDown(const PointerEvent&) {
  if (!interactable || !pressedGraphic || restingColor_) return;
  restingColor_ = pressedGraphic->GetColor();
  pressedGraphic->SetColor(*restingColor_ * kPressedTint);
}

void Control::OnPointerUp(const PointerEvent&) { Release(); }
void Control::OnDisable() { Release(); }

void Control::Release() {
  // Emptied at once, so a pointer up after a disable changes nothing.
  const auto resting = std::exchange(restingColor_, std::nullopt);
  // A colour that was set during the press stays.
  if (resting && pressedGraphic && pressedGraphic->GetColor() == *resting * kPressedTint) {
    pressedGraphic->SetColor(*resting);
  }
}

}  // namespace engine
