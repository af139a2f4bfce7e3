/*
 * Lets the player put haniwa into slots. A press on a section opens the list for that slot, and
 * the decide button equips the picked haniwa or, with none picked, empties the slot. The slots'
 * contents are kept in HaniwaSetInfo, and the sections redraw from it whenever the menu opens or
 * the list closes.
 */
#include "workshop/haniwa/set_haniwa_menu.hpp"

#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {

void setHaniwaSection::InitSet(setHaniwaMenu& menu, HaniwaSetInfo::SlotIndex slotIndex) {
  menu_ = menu;
  slotIndex_ = slotIndex;
  EventTriggerMethod::SetEvent(GetNode(), PointerEventKind::Down, [this] { OnClickSection(); });
}

void setHaniwaSection::CheckUnlock() {
  const int openSlots =
      UpgradeInfoRuin::GetCurrentValue(UpgradeInfoRuin::UpgradeTypeRuin::HaniwaSlot);
  // Slots open in order: with a value of 1, the slot numbered 0 is open, as 1 <= 0 is false, and
  // the slot numbered 1 is locked.
  lockOb->SetActive(openSlots <= static_cast<int>(slotIndex_));
}

void setHaniwaSection::SetDisplay() {
  const HaniwaPtr haniwa = HaniwaSetInfo::Get(slotIndex_);
  setOb->SetActive(haniwa != nullptr);
  unsetOb->SetActive(haniwa == nullptr);
  if (haniwa) haniwaSlotDisplay->UpdateDisplay(*haniwa);
}

void setHaniwaSection::OnClickSection() {
  // The lock's visibility is the only record of whether the slot is open, so CheckUnlock has to
  // run before presses count.
  if (lockOb->IsActive()) return;
  menu_->OnClickSection(slotIndex_);
  SoundManager::PlayButton();
}

void setHaniwaMenu::InitSet() {
  HaniwaMenuMain::InitSet();
  for (int i = 0; i < HaniwaSetInfo::SlotSum; ++i)
    setHaniwaSections[i]->InitSet(*this, HaniwaSetInfo::kSlots[i]);
}

void setHaniwaMenu::OpenMenu() {
  HaniwaMenuMain::OpenMenu();
  for (const auto& section : setHaniwaSections) section->CheckUnlock();
  UpdateSetSections();
}

void setHaniwaMenu::UpdateSetSections() {
  for (const auto& section : setHaniwaSections) section->SetDisplay();
}

void setHaniwaMenu::OnClickSection(HaniwaSetInfo::SlotIndex slot) {
  // Has to be set before the list opens, because opening calls SlotUnselected, which reads it.
  static_cast<setHaniwaSubMenu&>(*subMenu).targetSlotIndex = slot;
  subMenu->OpenMenu();
}

void setHaniwaSubMenu::CloseMenu() {
  HaniwaMenuSub::CloseMenu();
  // Redrawn after the base has closed the list, so that the change shows at once.
  MainMenu<setHaniwaMenu>().UpdateSetSections();
}

HaniwaMenuSub::Condition setHaniwaSubMenu::GetInListConditions() const {
  // Leaves out equipped haniwa, so one that is in use can't be picked for a second slot.
  return [](const HaniwaInfo& haniwa) { return !haniwa.IsEquipped(); };
}

void setHaniwaSubMenu::SlotUnselected() {
  // With nothing picked the button can only remove, so it is hidden when the slot is empty.
  ShowDecideButton(HaniwaSetInfo::IsEquipped(targetSlotIndex), removeLocString);
}

void setHaniwaSubMenu::OnClickDecide() {
  if (const HaniwaPtr haniwa = Picked()) {
    SoundManager::PlayOneShot(setSound);
    HaniwaSetInfo::Equip(targetSlotIndex, haniwa);
  } else {
    SoundManager::PlayOneShot(unsetSound);
    HaniwaSetInfo::Unequip(targetSlotIndex);
  }
  playerEquipInfo::Entity().SetEquip(false);
  // Goes back through the manager, so the list's own back action runs: it closes the list and
  // redraws the sections.
  MainMenu<setHaniwaMenu>().Manager().ClickBackButton(false);
}

}  // namespace game
