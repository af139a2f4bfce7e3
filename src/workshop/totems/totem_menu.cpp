/*
 * Shows the totem slots and switches between them and the change screen within one menu page. A
 * press on an open slot goes from its section to `OpenChangeMenu`, and both the back button and
 * the decision lead to `CloseChagneMenu`. The sections hold no totem themselves but read
 * `TotemSetInfo` whenever they are redrawn.
 */
#include "workshop/totems/totem_menu.hpp"

#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "menu/cards/totem_stats_display.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "workshop/totems/totem_change_menu.hpp"
#include "workshop/totems/totem_pole.hpp"

namespace game {

void totemSettedSection::InitSet(buildingMenu_Totem& menu, int slot) {
  menu_ = menu;
  slotIndex_ = slot;
  EventTriggerMethod::SetEvent(GetNode(), PointerEventKind::Down, [this] { OnClick(); });
}

// The upgrade's value is the number of open slots. At 1, index 0 is open (1 <= 0 fails), while 1
// and 2 stay locked.
void totemSettedSection::CheckUnlock() {
  const int openSlots =
      UpgradeInfoRuin::GetCurrentValue(UpgradeInfoRuin::UpgradeTypeRuin::TotemSlot);
  lockOb->SetActive(openSlots <= slotIndex_);
}

void totemSettedSection::UpdateDisplay() {
  totemStatsDisplay->SetDisplay(TotemSetInfo::GetInfo(TotemSetInfo::kSlots.at(slotIndex_)));
}

void totemSettedSection::OnClick() {
  // The lock node's visibility is the lock state, so `CheckUnlock` must have run before a press
  // counts.
  if (lockOb->IsActive()) return;
  SoundManager::PlaySubButton();
  menu_->OpenChangeMenu(slotIndex_);
}

void buildingMenu_Totem::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  for (int slot = 0; slot < std::ssize(settedSections); ++slot)
    settedSections[slot]->InitSet(*this, slot);
  totemChangeMenu->InitSet(*this);
}

void buildingMenu_Totem::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  for (const auto& section : settedSections) {
    section->CheckUnlock();
    section->UpdateDisplay();
  }
}

void buildingMenu_Totem::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  setTotemLooks::Entity().SetLooks();
  playerEquipInfo::Entity().SetEquip(true);
}

// Back now returns to the slots instead of leaving the menu. Each call needs its
// `CloseChagneMenu`, which restores the button.
void buildingMenu_Totem::OpenChangeMenu(int slot) {
  for (const auto& node : startObjs) node->SetActive(false);
  totemChangeMenu->OpenMenu(slot);
  manager->ChangeBackButtonAction([this] { CloseChagneMenu(); });
}

void buildingMenu_Totem::CloseChagneMenu() {
  for (const auto& node : startObjs) node->SetActive(true);
  totemChangeMenu->CloseMenu();
  manager->RevertBackButtonAction();
  // Redraws all sections, since moving a totem also empties the slot it came from.
  for (const auto& section : settedSections) section->UpdateDisplay();
  setTotemLooks::Entity().SetLooks();
  playerEquipInfo::Entity().SetEquip(false);
}

}  // namespace game
