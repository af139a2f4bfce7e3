/*
 * Lets the player fill or empty one slot from the bag list, with the slot's present gimlo on a
 * card below. Open stores the target cell, and the list then reports each selection so that one
 * button can serve as either equip or unequip. The card and the list share the height of the
 * screen: whatever the card gains, the list loses at its bottom.
 */
#include "base/equip/change_equip_menu.hpp"

#include "base/equip/building_menu_equip.hpp"
#include "base/equip/equip_stats_window.hpp"
#include "core/kit/buttons.hpp"
#include "core/sound/sound_manager.hpp"
#include "menu/cards/gimlo_slot_display.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

constexpr float kUnfoldTime = 0.2f;
constexpr float kListGap = 10;

}  // namespace

void changeEquipCurrentInfo::UpdateDisplay(EquipCell cell) {
  const GimloPtr gimlo = cell.Gimlo();
  GetNode().SetActive(gimlo != nullptr);
  if (!gimlo) {
    // With no card to show, the list takes over its room as well.
    EndListAt(0);
    return;
  }
  gimloSlotDisplay->UpdateDisplay(*gimlo);
  miniGimlo->SetDisplay(*gimlo);
  miniAtkText->SetVariable("Value", gimlo->Atk);
  SetUnfolded(opened_ ? 1 : 0);
}

void changeEquipCurrentInfo::OnClickSlot() {
  // Taps during the animation are dropped, because a flip of opened_ halfway would make the
  // running tween jump to the opposite amount.
  if (whileAnim_) return;
  whileAnim_ = true;
  SoundManager::PlaySubButton();
  opened_ = !opened_;
  // The folded content goes at once when the card opens, but returns only after the card has
  // closed fully, so it never overlaps the unfolded content.
  if (opened_) closeOb->SetActive(false);
  ValueTo(*this, 0.f, 1.f, kUnfoldTime, [this](float v) {
    SetUnfolded(opened_ ? v : 1 - v);
  }).OnComplete([this] {
    whileAnim_ = false;
    closeOb->SetActive(!opened_);
  });
}

void changeEquipCurrentInfo::SetUnfolded(float amount) {
  // An amount of 0.5 gives a height of 130 + 200 * 0.5 = 230, and the list then ends 240 above the
  // card's bottom.
  const float height = kFoldedHeight + kUnfoldHeight * amount;
  GetNode().SetHeight(height);
  openOb->SetScale({1, amount});
  if (GetNode().IsActive()) EndListAt(height + kListGap);
}

void changeEquipCurrentInfo::EndListAt(float heightOfCard) {
  const float bottom = GetNode().OffsetMin().y + heightOfCard;
  listRect->SetOffsets({listRect->OffsetMin().x, bottom}, listRect->OffsetMax());
}

void changeEquipMenu::InitSet(buildingMenu_Equip& menu) {
  menu_ = menu;
  actionButton->OnClickListener.Subscribe(this, &changeEquipMenu::OnClickAction);
}

void changeEquipMenu::Open(EquipCell target) {
  target_ = target;
  changeEquipCurrentInfo->UpdateDisplay(target);
  SlotUnselected();
  GetNode().SetActive(true);
  bagGimloList->OpenList(
      *listParent, [this] { SlotSelected(); }, [this] { SlotUnselected(); }, true,
      [current = target.Gimlo()](const GimloInfo& gimlo) { return &gimlo != current.get(); });
}

void changeEquipMenu::Close() {
  bagGimloList->CloseList();
  GetNode().SetActive(false);
}

void changeEquipMenu::SlotSelected() {
  // A default EquipCell is the main cell. Its gimlo can't be chosen for another slot, since the
  // move would leave the main cell empty.
  ShowAction("Equip", true, bagGimloList->GetSelectedInfo() != EquipCell().Gimlo());
}

void changeEquipMenu::SlotUnselected() {
  ShowAction("Unequip", !target_.IsMain() && target_.Gimlo(), true);
}

void changeEquipMenu::ShowAction(const char* key, bool shown, bool usable) {
  kit::CaptionOf(*actionButton).SetText(LocString(menu_->LocTableLabel(), key));
  actionButton->GetNode().SetActive(shown);
  actionButton->SetInteractable(usable);
}

void changeEquipMenu::OnClickAction() {
  if (const GimloPtr gimlo = bagGimloList->GetSelectedInfo()) {
    target_.Equip(gimlo);
  } else if (!target_.IsMain()) {
    target_.Unequip();
  }
  SoundManager::PlayOneShot(equipSound);
  // The window with the particles is inactive while the list is open, so the menu has to switch
  // back before they play.
  menu_->CloseChangeMenu(true);
  menu_->equipStatsWindow->PlayEquipParticle(target_.index);
}

}  // namespace game
