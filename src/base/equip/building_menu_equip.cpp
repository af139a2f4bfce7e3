/*
 * Runs the equip menu as a switch between two screens: the card of a set and the list for one
 * slot. A click on an open slot hides the card, redirects the back button to CloseChangeMenu and
 * opens the list; CloseChangeMenu undoes these steps. SetEquip is called with false after a change
 * and with true when the whole menu closes.
 */
#include "base/equip/building_menu_equip.hpp"

#include <algorithm>
#include <set>

#include "base/equip/change_equip_menu.hpp"
#include "base/equip/equip_stats_window.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/enchants/enchant_effect.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kTutorialDelay = 1;
/// The tutorial on duplicates uses these as its examples, so the player must have met them.
constexpr std::array kExampleEnchants{0, 9, 19, 20, 23, 30};

// An insert into seen fails for an ID that is already there, so IDs 4, 9, 4 give true at the third
// effect. A set without info counts as having no duplicates.
bool HasDuplicateEnchant(EquipNumber number) {
  const equipInfo* set = playerEquipInfo::Entity().InfoByNumber(number);
  if (!set) return false;
  std::set<int> seen;
  return std::ranges::any_of(set->enchantsList, [&](const auto& effect) {
    return !seen.insert(effect->enchantData->DataID).second;
  });
}

}  // namespace

void buildingMenu_Equip::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  equipStatsWindow->InitSet(*this);
  changeEquipMenu->InitSet(*this);
}

void buildingMenu_Equip::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  equipStatsWindow->UpdateDisplay();
  tutoTapFinger->SetActive(tutoMode);
  shareButtonOb->SetActive(!tutoMode);
  if (SlotIsOpen(EquipNumber::Zero, EquipIndex::One))
    TutorialManager::PlayTutorial(TutorialName::EquipSubSlot, kTutorialDelay);
  CheckPlayDuplicateEnchaTutorial();
}

void buildingMenu_Equip::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  if (EquipCell{EquipNumber::One, EquipIndex::Zero}.Gimlo())
    TutorialManager::PlayTutorial(TutorialName::SwitchEquip, kTutorialDelay);
  playerEquipInfo::Entity().SetEquip(true);
}

void buildingMenu_Equip::OnChangeLocale(Locale /*locale*/) { equipStatsWindow->UpdateDisplay(); }

void buildingMenu_Equip::OnClickGimloSlot(EquipCell cell) {
  equipStatsWindow->GetNode().SetActive(false);
  manager->ChangeBackButtonAction([this] { CloseChangeMenu(false); });
  changeEquipMenu->Open(cell);
  // The finger has done its work with the first click, so it stays hidden when the card comes
  // back.
  tutoMode = false;
  tutoTapFinger->SetActive(false);
}

// The back button passes false, since nothing was changed, and the action button of the list
// passes true.
void buildingMenu_Equip::CloseChangeMenu(bool changeEquip) {
  if (changeEquip) playerEquipInfo::Entity().SetEquip(false);
  equipStatsWindow->GetNode().SetActive(true);
  equipStatsWindow->UpdateDisplay();
  manager->RevertBackButtonAction();
  changeEquipMenu->Close();
  CheckPlayDuplicateEnchaTutorial();
}

void buildingMenu_Equip::CheckPlayDuplicateEnchaTutorial() {
  if (TutorialManager::TutorialPlayed(TutorialName::EnchantDuplicate)) return;
  if (!HasDuplicateEnchant(EquipNumber::Zero) && !HasDuplicateEnchant(EquipNumber::One)) return;
  const std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  // The statistics are indexed by enchant ID. at() throws if the list is too short, so it needs at
  // least 31 entries for the example 30.
  if (std::ranges::all_of(kExampleEnchants, [&](int id) { return used.at(id); })) {
    TutorialManager::PlayTutorial(TutorialName::EnchantDuplicate, kTutorialDelay);
  }
}

}  // namespace game
