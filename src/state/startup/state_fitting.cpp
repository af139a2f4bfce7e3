/*
 * Adapts a freshly loaded state to the running build, and moves what a cut-off run left behind
 * into the lasting inventory. FitLoadedState grows the lists first, because the later steps work
 * on them. The temp fields of the saved bag carry an unfinished run from one launch to the next:
 * SetTempBag fills them, TakeTempBag empties them and CreditRunBag banks the result.
 * ReturnLeftovers deals with what lies outside those run fields.
 */
#include "state/startup/state_fitting.hpp"

#include <algorithm>

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

// The depth rewards after these were rearranged by the update, and are offered again.
constexpr int kRewardsKeptByUpdate = 12;

void GrowSavedLists() {
  SaveManager::saveDataGeneral->GrowToTables();
  SaveManager::saveDataStatistics->GrowToTables();
  SaveManager::saveDataBag->GrowToTables();
  SaveManager::saveDataRuin->GrowToTables();
}

void RebuildEquipGrid() {
  for (const GimloPtr& gimlo : GeneralBagGimlo::GimloBag()) {
    if (!gimlo->IsEquiped()) continue;
    const auto [set, slot] = gimlo->GetEquipStats();
    // The slot comes from the gimlo itself. If two name the same slot, the one later in the bag
    // ends up in the grid.
    CommonData::Entity().GetEquipGimlo(set, slot) = gimlo;
  }
  // A reference into the grid, so the assignment below fills the slot itself. The first slot of
  // the first set must not stay empty: if no gimlo in the bag claims it, a starter goes into both
  // the grid and the bag.
  GimloPtr& first = CommonData::Entity().GetEquipGimlo(EquipNumber::Zero, EquipIndex::Zero);
  if (first) return;
  first = GimloInfo::CreateStarter();
  GeneralBagGimlo::Add(first);
}

void MoveLegacyGimloCases() {
  auto& legacy = SaveManager::saveDataBag->GimloCaseInfoList;
  if (legacy.empty()) return;
  // The old list is emptied as it is moved, so a state saved after this takes the early return
  // above and its newer case list is not overwritten.
  SaveManager::saveDataBagGimloCase->GimloCaseInfoList = std::exchange(legacy, {});
}

// Spares a player who already uses a feature the tutorial that was added for it later.
void CheckTutorialStats(TutorialName name, bool known) {
  // Sets the flag but does not clear it, so a tutorial that was played stays played whatever known
  // says.
  if (known) SaveManager::saveDataGeneral->TutorialPlayed[static_cast<int>(name)] = true;
}

void ApplyUpdateStep() {
  SaveDataGeneral& general = *SaveManager::saveDataGeneral;
  // Reading the flag also clears it, which is what makes the step run once for a save.
  if (!std::exchange(general.applyUpdateRuinAction, false)) return;
  // A count of 15 drops to 12 and the rewards beyond are open again; a count of 7 stays 7.
  general.DepthRewardReceivedCount =
      std::min(general.DepthRewardReceivedCount, kRewardsKeptByUpdate);
  CheckTutorialStats(TutorialName::GroundMake, general.maxRecreateHeight < 0);
  // One level above zero is enough to count as use. std::ranges::max needs a list that is not
  // empty.
  CheckTutorialStats(TutorialName::GearGimlo, std::ranges::max(general.EndOrbShopLvList) > 0);
  CheckTutorialStats(TutorialName::Upgrade, std::ranges::max(general.UpgradeLvList) > 0);
}

}  // namespace

void FitLoadedState() {
  GrowSavedLists();
  MysetManager::ClearStaleEntries();
  RebuildEquipGrid();
  HaniwaSetInfo::InitSet();
  OreTreeCaseSetInfo::InitSet();
  AmuletSetInfo::InitSet();
  MoveLegacyGimloCases();
  ApplyUpdateStep();
}

void SetTempBag(RunBag bag) {
  SaveDataBag& saved = *SaveManager::saveDataBag;
  saved.tempDigCoin = bag.coins;
  saved.tempDigBagOres = std::move(bag.oreIDs);
  saved.tempDigBagBoxs = std::move(bag.boxes);
  saved.tempRuinCoinCount = bag.ruinCoins;
  saved.tempRuinCoinBrokenCount = bag.brokenRuinCoins;
}

RunBag TakeTempBag() {
  const SaveDataBag& saved = *SaveManager::saveDataBag;
  // Copies the fields before SetTempBag overwrites them with an empty bag. A second call would
  // therefore find nothing to credit twice.
  RunBag bag{saved.tempDigCoin, saved.tempDigBagOres, saved.tempDigBagBoxs, saved.tempRuinCoinCount,
             saved.tempRuinCoinBrokenCount};
  SetTempBag({});
  return bag;
}

void CreditRunBag(const RunBag& bag) {
  if (bag.coins > 0) GeneralBagCoin::AddCoin(bag.coins);
  // One call for each ore picked up: the ids 4, 4, 7 add ore 4 twice and ore 7 once.
  for (const int oreID : bag.oreIDs) GeneralBagOre::AddOre(OreDataList::Get(oreID), 1);
  for (const StorageBoxInfo& box : bag.boxes)
    GeneralBagTreasureBox::AddBox(box.boxRank, box.getYPos);
  GeneralBagRuinCoin::Add(bag.ruinCoins);
  GeneralBagRuinCoinBroken::Add(bag.brokenRuinCoins);
}

void ReturnLeftovers() {
  // The curse here and the smith's flag below are reset as they are read, so that neither is
  // handed out again at the next start.
  const int curse = std::exchange(SaveManager::saveDataGroundOtherRuin->storedCurse, 0);
  if (curse > 0) GeneralBagCurse::AddEXP(curse);

  SaveDataBag& bag = *SaveManager::saveDataBag;
  if (std::exchange(bag.tempSmithGimloActive, false)) GeneralBagGimlo::Add(bag.tempGimloOnSmith);

  for (const OreData* ore : OreDataList::Entity().Real()) {
    int& over = bag.OreCountsOver[ore->DataID];
    // The entry is already zero when AddOre runs, so whatever AddOre may put back into it is not
    // wiped out afterwards.
    if (over > 0) GeneralBagOre::AddOre(ore, std::exchange(over, 0));
  }
}

}  // namespace game
