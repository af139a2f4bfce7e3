/*
 * Reads and changes the smith's level and experience directly in the save data, through
 * references.
 */
#include "base/smith/smith_level_info.hpp"

#include "core/data/enchant/enchant_level_chances.hpp"
#include "state/save/save_manager.hpp"

namespace game {

int& smithLevelInfo::CurrentLv() { return SaveManager::saveDataGeneral->GimloSmithLv; }

int& smithLevelInfo::CurrentExp() { return SaveManager::saveDataGeneral->GimloSmithExp; }

std::array<int, 3> smithLevelInfo::EnchantRankUpPercentList() {
  return EnchantLevelChances(CurrentLv());
}

bool smithLevelInfo::TryLevelUp() {
  if (CurrentExp() < RequiredExp) return false;
  // Surplus is dropped: 4 points plus 2 make 6, and the new level starts at 0.
  CurrentExp() = 0;
  ++CurrentLv();
  return true;
}

}  // namespace game
