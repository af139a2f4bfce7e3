/*
 * Builds, copies, lists and checks the two objects that hold the inventory. A save starts from
 * Snapshot, which detaches a copy from the live items, and the field lists then name what is
 * written; a load fills the same fields, and Check tests them against the tables. The ore counts
 * rely on GrowToTables having made both lists long enough before AddOre indexes them.
 */
#include "state/save/save_data_bag.hpp"

#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/held_items.hpp"
#include "state/save/case_bag_snapshot.hpp"
#include "state/save/item_checks.hpp"
#include "state/save/item_fields.hpp"
#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {
namespace {

constexpr int kMaxOreCount = 9'999'999;
constexpr int kMaxOverOreCount = kCountCap;

// Listeners fill `held` during Raise, and the result goes into the snapshot alone. Boxes are added
// at the end, so those already listed keep their places.
void CountHeldItems(SaveDataBag& snapshot) {
  HeldItems held;
  HeldItems::OnCountListener.Raise(held);
  for (const HeldItems::Ores& ores : held.ores) snapshot.AddOre(ores.oreID, ores.count);
  snapshot.BoxInfoList.insert(snapshot.BoxInfoList.end(), held.boxes.begin(), held.boxes.end());
}

}  // namespace

// Both ore lists start empty, and AddOre would throw std::out_of_range for any id until they are
// grown.
SaveDataBag::SaveDataBag() : GimloInfoList{GimloInfo::CreateStarter()} { GrowToTables(); }

void SaveDataBag::GrowToTables() {
  GrowTo(OreCounts, SaveLimits::Current().ores);
  GrowTo(OreCountsOver, SaveLimits::Current().ores);
}

void SaveDataBag::AddOre(int oreID, int count) {
  // Summed in 64 bits, since two ints could overflow. With 9,999,990 held and 25 added the sum is
  // 10,000,015: the count stops at 9,999,999 and 16 go to OreCountsOver. What exceeds the second
  // cap too is dropped.
  const int64_t sum = int64_t{OreCounts.at(oreID)} + count;
  OreCounts[oreID] = static_cast<int>(std::min<int64_t>(sum, kMaxOreCount));
  if (sum <= kMaxOreCount) return;
  int& over = OreCountsOver.at(oreID);
  over = static_cast<int>(std::min<int64_t>(over + sum - kMaxOreCount, kMaxOverOreCount));
}

std::unique_ptr<SaveData> SaveDataBag::Snapshot() const {
  // This copies the lists but only the pointers in them. Each member that holds item pointers
  // needs its own Unshare below; boxes are held by value and need none.
  auto copy = std::make_unique<SaveDataBag>(*this);
  Unshare(copy->GimloCaseInfoList);
  Unshare(copy->GimloInfoList);
  Unshare(copy->tempGimloOnSmith);
  Unshare(copy->OreTreeCaseInfoList);
  Unshare(copy->AmuletInfoList);
  // Works on the copy, so the live counts stay as they are and the next snapshot does not count
  // held items twice.
  CountHeldItems(*copy);
  return copy;
}

void SaveDataBag::ListFields(SaveFields& fields) {
  fields.Add("OreCounts", OreCounts);
  fields.Add("OreCountsOver", OreCountsOver);
  fields.Add("GimloCaseInfoList", GimloCaseInfoList);
  fields.Add("GimloInfoList", GimloInfoList);
  fields.Add("warpMachineCount", warpMachineCount);
  fields.Add("CoinCount", CoinCount);
  fields.Add("KeyCount", KeyCount);
  fields.Add("BoxInfoList", BoxInfoList);
  fields.Add("ResmithHammerCount", ResmithHammerCount);
  fields.Add("EndOrbCount", EndOrbCount);
  fields.Add("tempDigCoin", tempDigCoin);
  fields.Add("tempDigBagOres", tempDigBagOres);
  fields.Add("tempDigBagBoxs", tempDigBagBoxs);
  fields.Add("tempRuinCoinCount", tempRuinCoinCount);
  fields.Add("tempRuinCoinBrokenCount", tempRuinCoinBrokenCount);
  fields.Add("tempSmithGimloActive", tempSmithGimloActive);
  fields.Add("tempGimloOnSmith", tempGimloOnSmith);
  fields.Add("OreTreeCaseInfoList", OreTreeCaseInfoList);
  fields.Add("AmuletInfoList", AmuletInfoList);
}

void SaveDataBag::Check(const SaveLimits& limits) const {
  CheckEach("OreCounts", OreCounts, 0, kMaxOreCount);
  CheckEach("OreCountsOver", OreCountsOver, 0, kMaxOverOreCount);
  CheckItems("GimloCaseInfoList", GimloCaseInfoList, limits);
  CheckItems("GimloInfoList", GimloInfoList, limits);
  CheckLevel("warpMachineCount", warpMachineCount);
  CheckRange("CoinCount", CoinCount, 0, kCountCap);
  CheckRange("KeyCount", KeyCount, 0, kCountCap);
  CheckEach("BoxInfoList", BoxInfoList, [](const StorageBoxInfo& box) { CheckItem(box); });
  CheckLevel("ResmithHammerCount", ResmithHammerCount);
  CheckLevel("EndOrbCount", EndOrbCount);
  CheckLevel("tempDigCoin", tempDigCoin);
  // These are ore ids, not counts, and both bounds are allowed: with 40 ores, 0 to 39 pass.
  CheckEach("tempDigBagOres", tempDigBagOres, 0, limits.ores - 1);
  CheckEach("tempDigBagBoxs", tempDigBagBoxs, [](const StorageBoxInfo& box) { CheckItem(box); });
  CheckLevel("tempRuinCoinCount", tempRuinCoinCount);
  CheckLevel("tempRuinCoinBrokenCount", tempRuinCoinBrokenCount);
  if (tempSmithGimloActive) {
    // Has to come before the next line, which dereferences the pointer.
    CheckThat("tempGimloOnSmith", tempGimloOnSmith != nullptr, "is missing");
    CheckWithin("tempGimloOnSmith", [&] { CheckItem(*tempGimloOnSmith, limits); });
  }
  CheckItems("OreTreeCaseInfoList", OreTreeCaseInfoList, limits);
  CheckItems("AmuletInfoList", AmuletInfoList, limits);
}

std::unique_ptr<SaveData> SaveDataBagGimloCase::Snapshot() const {
  return std::make_unique<CaseBagSnapshot>(GimloCaseInfoList);
}

void SaveDataBagGimloCase::ListFields(SaveFields& fields) {
  // ReadCasesInParts expects this to be the only member. With a second one it would give up, and a
  // large list would be read on one thread.
  fields.Add("GimloCaseInfoList", GimloCaseInfoList);
}

void SaveDataBagGimloCase::Check(const SaveLimits& limits) const {
  CheckItems("GimloCaseInfoList", GimloCaseInfoList, limits);
}

}  // namespace game
