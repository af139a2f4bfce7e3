/*
 * Fills the counts, flags and unlocks of the save objects in place, so these must exist before the
 * call.
 */
#include "support/game/catalog_samples.hpp"

#include <algorithm>

#include "state/save/save_manager.hpp"

namespace game {

void MeetEverything() {
  SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  // The list mixes members of two save objects, which works only while all of them have the same
  // type.
  for (auto* counts : {&statistics.GetOre, &statistics.DestroyedNBlock, &statistics.GetAmulets,
                       &ruin.GetHaniwaBody, &ruin.GetHaniwaHead, &ruin.totemCounts}) {
    // Only the values change; each list keeps its length.
    std::ranges::fill(*counts, 5);
  }
  statistics.EnchantUsedStatistics.assign(statistics.EnchantUsedStatistics.size(), true);
  SaveManager::saveDataGeneral->oreTreeUnlocked = true;
  SaveManager::saveDataGeneral->amuletUnlocked = true;
}

}  // namespace game
