/*
 * Prices a blessing's level by the level to be reached, and pays for it with ores from the general
 * bag before raising it in the save data. The price is not stored but worked out from the present
 * level whenever it is asked for.
 */
#include "workshop/ore_tree/devote/devotion.hpp"

#include <array>

#include "core/data/bless/ore_bless_data.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

/// One for every ten levels.
constexpr std::array requiredCountsUnder100{10, 30, 60, 80, 100, 150, 200, 250, 300, 400};

}  // namespace

int GetLvupOreCount(int targetLv) {
  if (targetLv < 100) return requiredCountsUnder100.at(targetLv / 10);
  // The price steps up every 20 levels: 100 to 119 cost 500 each, 120 costs 550 and 299 costs 950.
  if (targetLv < 300) return (targetLv - 100) / 20 * 50 + 500;
  return targetLv < 1000 ? 999 : 9999;
}

int NextLvOreCount(const OreBlessData* bless) { return GetLvupOreCount(bless->CurrentLv() + 1); }

bool JudgeOreBlessLvUpable(const OreBlessData* bless) {
  return GeneralBagOre::HaveEnoughOre(bless->oreData(), NextLvOreCount(bless));
}

std::vector<const OreBlessData*> GetLvUpableBlessList() {
  std::vector<const OreBlessData*> list;
  for (const OreBlessData* bless : OreBlessDataList::Entity().Real()) {
    if (JudgeOreBlessLvUpable(bless)) list.push_back(bless);
  }
  return list;
}

void RaiseBless(const OreBlessData* bless) {
  // The price depends on the present level, so the ores are taken before the level goes up.
  GeneralBagOre::UseOre(bless->oreData(), NextLvOreCount(bless));
  ++SaveManager::saveDataGeneral->oreBlessLvs.at(bless->DataID);
}

std::optional<int> LevelsToNextRise(int lv, int interval) {
  if (lv >= OreBlessData::MaxLv || interval <= 0) return std::nullopt;
  return interval - lv % interval;
}

}  // namespace game
