/*
 * Sizes, copies, lists and checks what the player has gained in the ruins. Part of it is plain
 * counts and part is lists of items held by pointer, which need extra care in a snapshot. Reading
 * can leave the count lists shorter than the tables until GrowToTables is called again.
 */
#include "state/save/save_data_ruin.hpp"

#include "state/inventory/general_bag_counts.hpp"
#include "state/save/item_checks.hpp"
#include "state/save/item_fields.hpp"
#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {

SaveDataRuin::SaveDataRuin() { GrowToTables(); }

void SaveDataRuin::GrowToTables() {
  const SaveLimits& limits = SaveLimits::Current();
  GrowTo(totemCounts, limits.totems);
  GrowTo(GetHaniwaHead, limits.haniwaHeads);
  GrowTo(GetHaniwaBody, limits.haniwaBodies);
  // Ranks start at 1 and index the list directly, so 25 ranks need 26 entries; with few ranks the
  // length is still 21.
  GrowTo(ruinClearCounts, std::max(kClearCountsLength, limits.ruinRanks + 1));
}

std::unique_ptr<SaveData> SaveDataRuin::Snapshot() const {
  auto copy = std::make_unique<SaveDataRuin>(*this);
  // Copying the object copies only the pointers. Without these calls the snapshot would share its
  // items with the original, whose later changes would show in it; a new item list needs a call as
  // well.
  Unshare(copy->bagHaniwaList);
  Unshare(copy->followGhostList);
  Unshare(copy->bagArtifactList);
  return copy;
}

void SaveDataRuin::ListFields(SaveFields& fields) {
  fields.Add("ruinUpgradeLvList", ruinUpgradeLvList);
  fields.Add("totemCounts", totemCounts);
  // A save with fewer slots leaves the others at -1, since 0 is a real totem id.
  fields.Add("settedTotems", settedTotems);
  fields.Add("bagHaniwaList", bagHaniwaList);
  fields.Add("GetHaniwaHead", GetHaniwaHead);
  fields.Add("GetHaniwaBody", GetHaniwaBody);
  fields.Add("followGhostList", followGhostList);
  fields.Add("ruinCoinSum", ruinCoinSum);
  fields.Add("ruinCoinBrokenSum", ruinCoinBrokenSum);
  fields.Add("bagArtifactList", bagArtifactList);
  fields.Add("ruinClearCounts", ruinClearCounts);
}

void SaveDataRuin::Check(const SaveLimits& limits) const {
  CheckLevels("ruinUpgradeLvList", ruinUpgradeLvList);
  CheckLevels("totemCounts", totemCounts);
  // Any negative id stands for an empty slot.
  CheckEach("settedTotems", settedTotems, std::numeric_limits<int>::min(), limits.totems - 1);
  CheckItems("bagHaniwaList", bagHaniwaList, limits);
  CheckLevels("GetHaniwaHead", GetHaniwaHead);
  CheckLevels("GetHaniwaBody", GetHaniwaBody);
  // Dereferences each ghost, so the list must hold no null.
  CheckEach("followGhostList", followGhostList,
            [](const GhostPtr& ghost) { CheckEnum("rank", ghost->rank, GhostRank::Two); });
  CheckRange("ruinCoinSum", ruinCoinSum, 0, kCountCap);
  CheckRange("ruinCoinBrokenSum", ruinCoinBrokenSum, 0, kCountCap);
  CheckItems("bagArtifactList", bagArtifactList, limits);
  CheckLevels("ruinClearCounts", ruinClearCounts);
}

}  // namespace game
