/*
 * Lets the player pick a totem for one slot and writes the choice to `TotemSetInfo` when the
 * decide button is pressed. `OpenMenu` fixes the target slot and selects what it holds; a tap on a
 * list slot then calls back into `SetTargetTotem`, which redraws the card and the button. Until
 * the decision the selection lives only in this screen, so leaving it another way changes no slot.
 * `OnClickDecide` finishes through the owning menu, which hides the screen again.
 */
#include "workshop/totems/totem_change_menu.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/ui/button.hpp"
#include "menu/cards/totem_stats_display.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "workshop/totems/totem_menu.hpp"

namespace game {

void changeTotemListSlot::InitSet(totemChangeMenu& menu, const TotemData* totem) {
  menu_ = menu;
  setTotemData_ = totem;
  totemImage->SetSprite(totem->headSprite);
  GetNode().SetActive(false).Require<Button>().clicked.Subscribe(this,
                                                                 &changeTotemListSlot::OnClickSlot);
}

// Hides the badge even if the totem is set; `UpdateList` puts the badges back afterwards.
void changeTotemListSlot::UpdateSlot() {
  GetNode().SetActive(GeneralBagTotem::Unlocked(setTotemData_));
  setLocStrEvent->GetNode().Parent()->SetActive(false);
  lvImage->SetSprite(CommonData::Entity().totemLvIconSprites.at(setTotemData_->GetCurrentLv()));
}

void changeTotemListSlot::SetSetText(int slot) {
  setLocStrEvent->SetVariable("Index", slot + 1).GetNode().Parent()->SetActive(true);
}

void changeTotemListSlot::OnClickSlot() {
  monoTween_.SetTween(ScaleTo(*this, 0.9f, 0.1f).Linear().Yoyo());
  SoundManager::PlaySubButton();
  menu_->SetTargetTotem(setTotemData_);
}

// Makes one slot per totem, owned or not, in the order of the data list. `UpdateList` looks slots
// up by `DataID`, so that order has to agree with the ids.
void changeTotemList::InitSet(totemChangeMenu& menu) {
  for (const TotemData* totem : TotemDataList::Entity().list) {
    slots_.emplace_back(Instantiate(slotTemplate, gridLayout->GetNode()))->InitSet(menu, totem);
  }
}

// All slots are reset first and only then the badges shown, or the reset would wipe them. The
// layout comes last because slots may just have appeared.
void changeTotemList::UpdateList() {
  for (const auto& slot : slots_) slot->UpdateSlot();
  for (const auto slot : TotemSetInfo::kSlots) {
    if (const TotemData* totem = TotemSetInfo::GetInfo(slot)) {
      slots_.at(totem->DataID)->SetSetText(static_cast<int>(slot));
    }
  }
  gridLayout->SetLayout();
}

void totemChangeMenu::InitSet(buildingMenu_Totem& menu) {
  menu_ = menu;
  decideButton->OnClickListener.Subscribe(this, &totemChangeMenu::OnClickDecide);
  changeTotemList->InitSet(*this);
  totemDicButton->OnClickListener.Subscribe(
      this, [] { CatalogJumps::Current().OpenTotemDic(std::nullopt); });
}

void totemChangeMenu::OpenMenu(int slot) {
  // Set before `SetTargetTotem`, which compares the selection with this slot to caption the
  // button.
  targetSlotIndex_ = TotemSetInfo::kSlots.at(slot);
  GetNode().SetActive(true);
  SetTargetTotem(TotemSetInfo::GetInfo(targetSlotIndex_));
  changeTotemList->UpdateList();
}

void totemChangeMenu::SetTargetTotem(const TotemData* totem) {
  selectedTotemData_ = totem;
  totemStatsDisplay->SetDisplay(totem);
  dicMarkOb->SetActive(totem && totem->GetEnchantStats());
  UpdateDecideButton();
}

// With an empty slot and no selection, null equals null and the caption says remove, but the
// button is hidden then.
void totemChangeMenu::UpdateDecideButton() {
  decideButton->GetNode().SetActive(selectedTotemData_ != nullptr);
  kit::CaptionOf(*decideButton).SetText(SelectionIsInSlot() ? removeLocString : setLocString);
}

void totemChangeMenu::OnClickDecide() {
  if (selectedTotemData_) {
    // Read before the loop, which may empty the target slot and so change the answer.
    const bool remove = SelectionIsInSlot();
    SoundManager::PlayOneShot(remove ? unsetSound : setSound);
    // Takes the totem out of whichever slot holds it, so it can't stand in two. Moving one from
    // slot 0 to slot 2 empties slot 0, then overwrites slot 2; a totem that was there is dropped,
    // not swapped.
    for (const auto slot : TotemSetInfo::kSlots) {
      if (TotemSetInfo::GetInfo(slot) == selectedTotemData_) TotemSetInfo::SetInfo(slot, nullptr);
    }
    if (!remove) TotemSetInfo::SetInfo(targetSlotIndex_, selectedTotemData_);
  }
  menu_->CloseChagneMenu();
}

}  // namespace game
