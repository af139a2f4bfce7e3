/*
 * Switches between the two pages of records and refreshes their slots on opening and on a change
 * of language.
 */
#include "base/statistics/statistics_menu.hpp"

#include "base/statistics/statistics_slots.hpp"
#include "core/widgets/radio_button.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void buildingMenu_Statistics::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  radioButtonGroup->InitSet(0);
  radioButtonGroup->OnPushButtonListener.Subscribe(this, &buildingMenu_Statistics::ShowPage);
  ShowPage(0);
}

void buildingMenu_Statistics::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  SetAllValues();
  // Without the tabs the player cannot leave the first page, which InitSet has chosen.
  radioButtonGroup->GetNode().SetActive(SaveManager::saveDataGeneral->alreadyShowEnding);
}

// Play time goes on while the menu is open, so this slot is rewritten each frame.
void buildingMenu_Statistics::OnUpdate() { playTimeSlot->SetValue(); }

void buildingMenu_Statistics::ShowPage(int index) {
  slotParent0->SetActive(index == 0);
  slotParent1->SetActive(index == 1);
}

void buildingMenu_Statistics::SetAllValues() {
  for (const auto& slot : statisticsSlots) slot->SetValue();
}

}  // namespace game
