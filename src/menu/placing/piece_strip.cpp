#include "menu/placing/piece_strip.hpp"

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/my_scroll_rect.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/input.hpp"

namespace game {

void PieceStrip::OnCreate() {
  myScrollRect->EndScrollEvent.Subscribe(this, &PieceStrip::UnselectSlot);
}

void PieceStrip::OnUpdate() {
  if (!selectedSlot_) return;
  const float bagBorder = GetNode().LocalRect().max.y - borderInset;
  if (Screen::ToLocal(GetNode(), Input::PointerPosition()).y <= bagBorder) return;
  selectedSlot_->TakeOut();
  myScrollRect->StopScroll();  // Which also lets go of the slot.
  SoundManager::PlayOneShot(SoundList::Entity().caseGetOre);
}

void StripSlot::OnPointerDown(const PointerEvent& /*event*/) {
  GetNode().GetAbove<PieceStrip>()->SelectSlot(*this);
}

void StripSlot::OnPointerUp(const PointerEvent& event) {
  // When the scroll view takes the finger, the press lasts until that drag ends.
  if (!event.dragging) GetNode().GetAbove<PieceStrip>()->UnselectSlot();
}

}  // namespace game
