/*
 * Answers questions about the player's progress by reading the save data on each call; nothing is
 * cached here, so an answer follows the save as it changes.
 */
#include "core/data/saved_progress.hpp"

#include "state/inventory/equip_slots.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

bool SavedProgress::HasGotOre(int oreID) {
  // The save keeps a number per ore, and 0 counts as not got.
  return SaveManager::saveDataStatistics->GetOre.at(oreID) > 0;
}

bool SavedProgress::HasUsedEnchant(int enchantID) {
  return SaveManager::saveDataStatistics->EnchantUsedStatistics.at(enchantID);
}

int SavedProgress::TotemCount(int totemID) {
  return SaveManager::saveDataRuin->totemCounts.at(totemID);
}

int SavedProgress::BlessLv(int blessID) {
  return SaveManager::saveDataGeneral->oreBlessLvs.at(blessID);
}

bool SavedProgress::IsFullSetOreTreeCaseEquipped() {
  const OreTreeCasePtr equipped = OreTreeCaseSetInfo::GetEquippedCase();
  // With no case equipped the pointer is null and the answer is false.
  return equipped && equipped->isFullSetted;
}

int SavedProgress::SmithLv() { return SaveManager::saveDataGeneral->GimloSmithLv; }

}  // namespace game
