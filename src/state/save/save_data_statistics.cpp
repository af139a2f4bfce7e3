/*
 * Sizes, copies, lists and checks the running totals of play. Ids index the vectors, so
 * GrowToTables matters after a save is read as well as at construction: reading replaces each
 * vector with exactly as many entries as the text holds. The members are held by value, so a plain
 * copy serves as the snapshot.
 */
#include "state/save/save_data_statistics.hpp"

#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {

SaveDataStatistics::SaveDataStatistics() { GrowToTables(); }

void SaveDataStatistics::GrowToTables() {
  const SaveLimits& limits = SaveLimits::Current();
  GrowTo(GetOre, limits.ores);
  GrowTo(DestroyedNBlock, limits.normalBlocks);
  GrowTo(EnchantUsedStatistics, limits.Enchants());
  // One entry per ore, as amulets are counted by their main ore.
  GrowTo(GetAmulets, limits.ores);
}

std::unique_ptr<SaveData> SaveDataStatistics::Snapshot() const {
  return std::make_unique<SaveDataStatistics>(*this);
}

void SaveDataStatistics::ListFields(SaveFields& fields) {
  // Written as an object of its own inside this one.
  fields.Add("playTime", playTime);
  fields.Add("GetOre", GetOre);
  fields.Add("DestroyedNBlock", DestroyedNBlock);
  fields.Add("BlockDestroyedCount", BlockDestroyedCount);
  fields.Add("CriticalCount", CriticalCount);
  fields.Add("CreatedGimloCount", CreatedGimloCount);
  fields.Add("EnchantUsedStatistics", EnchantUsedStatistics);
  fields.Add("GetChestCount", GetChestCount);
  fields.Add("AddDamageSum", AddDamageSum);
  fields.Add("SmithFullSetCount", SmithFullSetCount);
  fields.Add("GetCoinSum", GetCoinSum);
  fields.Add("ReachToDeepestHeightCount", ReachToDeepestHeightCount);
  fields.Add("TrashCountGimlo", TrashCountGimlo);
  fields.Add("TrashCountGimloCase", TrashCountGimloCase);
  fields.Add("GetAmulets", GetAmulets);
}

// Discovered enchants are flags without a range, so they do not appear here.
void SaveDataStatistics::Check(const SaveLimits&) const {
  CheckLevel("playTime.hour", playTime.hour);
  // Minutes and seconds stop one short of a full unit, because a full one belongs to the next
  // field up: 59 seconds pass, 60 do not.
  CheckRange("playTime.min", playTime.min, 0, PlayTime::kMinutesPerHour - 1);
  CheckRange("playTime.sec", playTime.sec, 0, PlayTime::kSecondsPerMinute - 1);
  CheckLevels("GetOre", GetOre);
  CheckLevels("DestroyedNBlock", DestroyedNBlock);
  CheckLevel("BlockDestroyedCount", BlockDestroyedCount);
  CheckLevel("CriticalCount", CriticalCount);
  CheckLevel("CreatedGimloCount", CreatedGimloCount);
  CheckLevels("GetChestCount", GetChestCount);
  CheckLevel("AddDamageSum", AddDamageSum);
  CheckLevel("SmithFullSetCount", SmithFullSetCount);
  CheckLevel("GetCoinSum", GetCoinSum);
  CheckLevel("ReachToDeepestHeightCount", ReachToDeepestHeightCount);
  CheckLevel("TrashCountGimlo", TrashCountGimlo);
  CheckLevel("TrashCountGimloCase", TrashCountGimloCase);
  CheckLevels("GetAmulets", GetAmulets);
}

}  // namespace game
