/*
 * Opens and closes the pause menus through the hanging board, and prepares a save with sample
 * companions. The waits after the taps give the menus time to move before the next gesture.
 */
#include "support/game/board_steps.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"

namespace game {

void OpenPauseMenu(GameDriver& driver, const std::string& menu, const std::string& page) {
  driver.TapWhenReady("board/" + menu);
  driver.Wait(0.4f);
  // An empty page leaves the menu as it opened.
  if (!page.empty()) driver.Tap("pause/open_" + page);
}

void PressPauseBack(GameDriver& driver) {
  driver.TapWhenReady("pause/back");
  driver.Wait(0.3f);
}

void EquipSampleCompanions() {
  const auto haniwa = std::make_shared<HaniwaInfo>(
      64, HaniwaHeadDataList::Get(7), HaniwaBodyDataList::Get(9), Enchant("DigPowerUp", 2));
  // The bag and the equipment slot are given the same haniwa, not two equal ones.
  GeneralBagHaniwa::Add(haniwa);
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, haniwa);
  // Index 9 is the body id used for the haniwa above, so the two numbers must change together.
  SaveManager::saveDataRuin->GetHaniwaBody.at(9) = 1;
  UpgradeInfoRuin::CurrentLv(UpgradeInfoRuin::UpgradeTypeRuin::TotemSlot) = 1;
  const TotemDataList& totems = TotemDataList::Entity();
  // Both totems get a count in the bag before they are equipped.
  GeneralBagTotem::Access(totems.hungryTotem) = 17;
  GeneralBagTotem::Access(totems.starTotem) = 2;
  EquipTotems({totems.hungryTotem, totems.starTotem});
}

}  // namespace game
