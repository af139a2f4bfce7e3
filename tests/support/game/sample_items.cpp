/*
 * Fills the save with eight samples of each item kind, with numbers worked out from the sample's
 * index so that the rows differ. The items go into the bag first, then the statistics and unlock
 * flags are set, and the last samples are equipped at the end, because they are fetched from the
 * bag by index.
 */
#include "support/game/sample_items.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/amulet_creator.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// The ids grow with this count: at 8 the last sample asks for ore 29, haniwa head 7 and body 9, so
// a larger count needs longer tables.
constexpr int kSampleCount = 8;

void AddSamples(int i) {
  const OreData* ore = OreDataList::Get(1 + 4 * i);
  std::vector<EnchantStats> enchants;
  // Samples 0 and 6 get no enchants and sample 5 gets the most, five, with the ids 15, 17, 19, 21
  // and 23.
  for (int k = 0; k < i % 6; ++k) enchants.emplace_back(3 * i + 2 * k, 1 + k % 3);
  const auto bonus = i % 2 == 1 ? std::optional(EnchantStats(2 * i, 1 + i % 3)) : std::nullopt;

  GeneralBagGimlo::Add(
      std::make_shared<GimloInfo>(30 + 41 * i * i, 1 + i, 1 + i % 5, enchants, std::vector{ore}));
  GeneralBagGimloCase::Add(GimloCaseCreater::CreateGimloCase(8 + 4 * i, bonus));
  GeneralBagHaniwa::Add(std::make_shared<HaniwaInfo>(1 + 9 * i, HaniwaHeadDataList::Get(i),
                                                     HaniwaBodyDataList::Get(i + 2), bonus));
  GeneralBagAmulet::Add(AmuletCreator::CreateAmuletInfo(ore, i == 5));
  const OreTreeCasePtr treeCase = OreTreeCaseCreator::CreateOreTreeCase(10 + 3 * i);
  // The last tree case alone holds an ore, and it is the one equipped later.
  if (i == kSampleCount - 1) treeCase->SetOre({2, 2}, ore, false);
  GeneralBagOreTreeCase::AddCase(treeCase);
}

}  // namespace

void StockBagWithSamples() {
  for (int i = 0; i < kSampleCount; ++i) AddSamples(i);
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  // Leaves gaps among the used enchants: ids 4, 11, 18 and so on stay false.
  for (size_t id = 0; id < statistics.EnchantUsedStatistics.size(); ++id)
    statistics.EnchantUsedStatistics[id] = id % 7 != 4;
  for (int id = 1; id < 15; ++id) {
    statistics.GetOre[id] = SaveManager::saveDataBag->OreCounts[id] = 7 * id * id;
  }
  SaveManager::saveDataGeneral->oreTreeUnlocked = true;
  SaveManager::saveDataGeneral->amuletUnlocked = true;

  const int last = kSampleCount - 1;
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, GeneralBagHaniwa::Get(last));
  AmuletSetInfo::Equip(GeneralBagAmulet::GetInfo(last));
  OreTreeCaseSetInfo::Equip(GeneralBagOreTreeCase::GetCase(last));
  MysetInfo& preset = MysetManager::GetMySet(0);
  preset.setGimloIndexList[0] = preset.setHaniwaIndexList[0] = last;
  preset.setAmuletIndex = preset.setOreTreeCaseIndex = last;
}

}  // namespace game
