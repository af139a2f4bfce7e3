/*
 * Filters pointer events by the interactable flag and passes them to virtual methods, which
 * subclasses extend to add motion or a hold. Looks change through SetInteractable, which calls the
 * virtual SetLooks.
 */
#include "core/buttons/custom_button.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr Color kGreyed{0.7f, 0.7f, 0.7f, 0.7f};

}  // namespace

void CustomButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  SetLooks();
}

void CustomButton::OnPointerDown(const PointerEvent&) {
  if (interactable_) PointerDownMethod();
}

void CustomButton::OnPointerUp(const PointerEvent&) {
  if (interactable_) PointerUpMethod();
}

void CustomButton::OnPointerClick(const PointerEvent&) {
  if (interactable_) PointerClickMethod();
}

void CustomButton::SetLooks() {
  if (!autoSetLooks) return;
  const Color color = interactable_ ? kWhite : kGreyed;
  // This replaces the image's whole colour, so a tint set elsewhere is lost unless autoSetLooks is
  // off. Labels keep their colour and take only the alpha, and only direct children are reached.
  OwnImage().SetColor(color);
  for (const Node* child : GetNode().Children()) {
    if (auto* label = child->Get<Label>()) label->SetAlpha(color.a);
  }
}

void CustomButton::PointerClickMethod() {
  if (!OnClickListener.HasListeners()) return;
  OnClickListener.Raise();
  // Read after the listeners have run, so a listener can still change this click's sound.
  switch (buttonSoundType) {
    case ButtonSoundType::Decide:
      return SoundManager::PlayButton();
    case ButtonSoundType::Cancel:
      return SoundManager::PlayCancel();
    case ButtonSoundType::Sub:
      return SoundManager::PlaySubButton();
    case ButtonSoundType::None:
      return;
  }
}

Image& CustomButton::OwnImage() const { return GetNode().Require<Image>(); }

void CustomButtonTransparent::SetLooks() { OwnImage().SetAlpha(0); }

}  // namespace game
