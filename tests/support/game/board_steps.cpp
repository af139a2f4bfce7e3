#include "support/game/board_steps.hpp"

#include "core/data/totem/totem_data.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/sample_items.hpp"

namespace game {

void OpenPauseMenu(GameDriver& driver, const std::string& menu, const std::string& page) {
  driver.TapWhenReady("board/" + menu);
  driver.Wait(0.4f);
  if (!page.empty()) driver.Tap("pause/open_" + page);
}

void PressPauseBack(GameDriver& driver) {
  driver.TapWhenReady("pause/back");
  driver.Wait(0.3f);
}

void EquipSampleCompanions() {
  StockBagWithSamples();
  SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  ruin.GetHaniwaBody.at(0) = 1;
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, ruin.bagHaniwaList.at(1));
  const TotemDataList& totems = TotemDataList::Entity();
  GeneralBagTotem::Access(totems.hungryTotem) = 17;
  GeneralBagTotem::Access(totems.starTotem) = 2;
  EquipTotems({totems.hungryTotem, totems.starTotem});
}

}  // namespace game
