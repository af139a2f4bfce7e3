/*
 * Fills the global SaveManager objects in place to resemble a player's progress at a chosen stage.
 * MakeStartingSave picks the stage, and the mid and late builders share GiveRiches for bag
 * contents and DrawEnchants for random gear. The save objects and SaveLimits must be loaded first,
 * since the builders write through them directly. Enchants come from Random, so two saves of one
 * stage can differ.
 */
#include "starting_saves.hpp"

#include "engine/base/random.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_limits.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/catalog_samples.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/ore_tree_steps.hpp"
#include "support/game/ruin_samples.hpp"
#include "support/game/sample_items.hpp"
#include "support/game/smith_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kDepthRewardCount = 16;

// Ids index enchantLevels, and the upper bound of Random::Int is exclusive: a maximum level of 5
// gives Int(1, 6), so 1 to 5. Draws are independent, so an id can repeat.
std::vector<EnchantStats> DrawEnchants(int count) {
  const std::vector<int>& levels = SaveLimits::Current().enchantLevels;
  std::vector<EnchantStats> enchants;
  for (int i = 0; i < count; ++i) {
    const int id = Random::Int(0, static_cast<int>(levels.size()));
    enchants.emplace_back(id, Random::Int(1, levels[id] + 1));
  }
  return enchants;
}

// Ore 0 is skipped and oreKinds is exclusive, so 15 fills ores 1 to 14; at() throws if a list is
// shorter.
void GiveRiches(int oreKinds, int amount, int row) {
  for (int ore = 1; ore < oreKinds; ++ore) {
    SaveManager::saveDataStatistics->GetOre.at(ore) = amount;
    SaveManager::saveDataBag->OreCounts.at(ore) = amount;
  }
  // Grows with the square: 100 gives 100,000 coins and 3,000 gives 90,000,000. An amount above
  // 14,654 would overflow a 32-bit int.
  GeneralBagCoin::AddCoin(amount * amount * 10);
  GeneralBagKey::AddKey(5);
  GeneralBagWarpMachine::AddMachine(5);
  GeneralBagResmithHammer::Add(amount / 10);
  for (int i = 0; i < 30; ++i) {
    GeneralBagTreasureBox::AddBox(static_cast<BoxRank>(i % kBoxRankCount), row);
    GeneralBagGimloCase::Add(GimloCaseCreater::CreateGimloCase(6 + i));
    // Ores fit these so easily that random hands can finish a gimlo.
    AddBlockCase({2, 2}, {4, 4});
    AddSpareGimlo(DrawEnchants(i % 4));
  }
}

/// Most tutorials, and so most new buildings, are still to come, and the rewards wait.
void MakeMidGame() {
  SaveDataGeneral& general = *SaveManager::saveDataGeneral;
  general.TutorialPlayed.at(static_cast<size_t>(TutorialName::Start)) = true;
  general.ReachHeightRecord = DeepestRow(StartingSave::Mid);
  // Integer division, so 5 of the 16 rewards count as received.
  general.DepthRewardReceivedCount = kDepthRewardCount / 3;
  general.UpgradeLvList = {4, 4, 2, 0};
  GiveRiches(15, 100, general.ReachHeightRecord);
  EquipGimlo(2'000, 2, DrawEnchants(3));
}

void MakeLateGame() {
  SaveDataGeneral& general = *SaveManager::saveDataGeneral;
  // Keeps the list's loaded size and sets every entry.
  general.TutorialPlayed.assign(general.TutorialPlayed.size(), true);
  general.applyUpdateRuinAction = false;
  general.ReachHeightRecord = -GROUNDHEIGHT;
  general.DepthRewardReceivedCount = kDepthRewardCount;
  general.UpgradeLvList = UpgradeInfo::Upgrade_MaxLvList;
  GiveRiches(SaveLimits::Current().ores, 3'000, general.ReachHeightRecord);
  general.mysetInfos.resize(1);
  StockBagWithSamples();
  MeetEverything();
  EarnOreTree();
  UnlockSmithFunctions();
  EquipSampleCompanions();
  BuyEveryRuinUpgrade();
  GeneralBagEndOrb::Add(10);
  GeneralBagRuinCoin::Add(1'000'000);
  GeneralBagAmulet::Add(CursedAmulet());
  for (int i = 0; i < 20; ++i) {
    // The two remainders together run through all six pairs every six rounds.
    GiveHaniwa(i % 2, i % 3);
    GiveArtifacts(i % 2 == 0 ? ArtifactType::Haniwa : ArtifactType::Totem, 3);
  }
  EquipGimlo(500'000, 3, DrawEnchants(5));
  EquipGimlo(50'000, 9, DrawEnchants(5), EquipNumber::One);
}

}  // namespace

// New matches neither test, so its save stays as loaded.
void MakeStartingSave(StartingSave save) {
  if (save == StartingSave::Mid) MakeMidGame();
  if (save == StartingSave::Late) MakeLateGame();
}

int DeepestRow(StartingSave save) {
  // Indexed by the enum's value, so the order must follow StartingSave. Rows grow more negative
  // with depth; Late stops one row above the record set in MakeLateGame.
  constexpr std::array kRows{-30, -600, 1 - GROUNDHEIGHT};
  return kRows[static_cast<size_t>(save)];
}

}  // namespace game
