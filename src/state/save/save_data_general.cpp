/*
 * Turns the player's progress into a list of named fields, and holds the sizing and checking that
 * go with it. One ListFields serves writing and reading alike. Reading replaces a vector together
 * with its length, so a save made with smaller tables leaves short lists until GrowToTables runs
 * again. Check judges values only; it does not compare list lengths with the tables.
 */
#include "state/save/save_data_general.hpp"

#include "state/save/item_fields.hpp"
#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {
namespace {

// Reached only for the moment in which the meter pays its reward.
constexpr int kFullRecycleMeter = 3;

}  // namespace

SaveDataGeneral::SaveDataGeneral() { GrowToTables(); }

// Takes the sizes from SaveLimits::Current(), which therefore has to be ready before an object is
// constructed. With 12 ores in the tables and 10 levels read from a save, oreBlessLvs gains two
// entries.
void SaveDataGeneral::GrowToTables() {
  const SaveLimits& limits = SaveLimits::Current();
  GrowTo(TutorialPlayed, kTutorialNameCount);
  GrowTo(lastEnchantTaskUnlocked, limits.lockTasks);
  GrowTo(oreBlessLvs, limits.ores);
}

std::unique_ptr<SaveData> SaveDataGeneral::Snapshot() const {
  return std::make_unique<SaveDataGeneral>(*this);
}

// The strings are the keys in the saved text, so their spelling has to stay: a renamed key is not
// found in an old save and its field falls back to the default.
void SaveDataGeneral::ListFields(SaveFields& fields) {
  fields.Add("TutorialPlayed", TutorialPlayed);
  fields.Add("UpgradeLvList", UpgradeLvList);
  fields.Add("WarpCountForAd", WarpCountForAd);
  fields.Add("ReachHeightRecord", ReachHeightRecord);
  fields.Add("AllreadyRequestReview", AllreadyRequestReview);
  fields.Add("DepthRewardReceivedCount", DepthRewardReceivedCount);
  fields.Add("lastEnchantTaskUnlocked", lastEnchantTaskUnlocked);
  fields.Add("EndOrbShopLvList", EndOrbShopLvList);
  fields.Add("GimloSmithLv", GimloSmithLv);
  fields.Add("GimloSmithExp", GimloSmithExp);
  fields.Add("recycleMeterCount", recycleMeterCount);
  fields.Add("alreadyShowEnding", alreadyShowEnding);
  fields.Add("maxRecreateHeight", maxRecreateHeight);
  // Saved as the enumerator's number, so reordering StageMode would change what existing saves
  // mean.
  fields.Add("stageMode", stageMode);
  fields.Add("showRepeatClearInfo", showRepeatClearInfo);
  fields.Add("repeatClear_getOreCount", repeatClear_getOreCount);
  fields.Add("repearClear_getChestsCount", repearClear_getChestsCount);
  fields.Add("repeatClear_reachTime", repeatClear_reachTime);
  fields.Add("bestReachTime", bestReachTime);
  fields.Add("repeatClear_getOreCountNormal", repeatClear_getOreCountNormal);
  fields.Add("repeatClear_getOreCountRuin", repeatClear_getOreCountRuin);
  // A save without this key keeps the initial true, which marks the update step as due.
  fields.Add("applyUpdateRuinAction", applyUpdateRuinAction);
  fields.Add("mysetInfos", mysetInfos);
  fields.Add("moveDataCreateLeft", moveDataCreateLeft);
  fields.Add("moveDataGetLeft", moveDataGetLeft);
  fields.Add("oreBlessLvs", oreBlessLvs);
  fields.Add("oreTreeUnlocked", oreTreeUnlocked);
  fields.Add("amuletUnlocked", amuletUnlocked);
  fields.Add("openedUpgradeAmuletSlot", openedUpgradeAmuletSlot);
  fields.Add("showUpgradeNewFuncNotice", showUpgradeNewFuncNotice);
}

// The presets point into other files, so start-up mends them instead.
void SaveDataGeneral::Check(const SaveLimits&) const {
  CheckLevels("UpgradeLvList", UpgradeLvList);
  CheckLevel("WarpCountForAd", WarpCountForAd);
  CheckRow("ReachHeightRecord", ReachHeightRecord);
  CheckLevel("DepthRewardReceivedCount", DepthRewardReceivedCount);
  CheckLevels("EndOrbShopLvList", EndOrbShopLvList);
  CheckLevel("GimloSmithLv", GimloSmithLv);
  CheckLevel("GimloSmithExp", GimloSmithExp);
  CheckRange("recycleMeterCount", recycleMeterCount, 0, kFullRecycleMeter);
  CheckRow("maxRecreateHeight", maxRecreateHeight);
  // Reading casts whatever number it finds to the enum. Ruin is the upper bound here, so a mode
  // added after it needs this argument changed.
  CheckEnum("stageMode", stageMode, StageMode::Ruin);
  CheckLevel("repeatClear_getOreCount", repeatClear_getOreCount);
  CheckLevels("repearClear_getChestsCount", repearClear_getChestsCount);
  CheckLevel("repeatClear_reachTime.count", repeatClear_reachTime.Count());
  CheckLevel("bestReachTime.count", bestReachTime.Count());
  CheckLevel("repeatClear_getOreCountNormal", repeatClear_getOreCountNormal);
  CheckLevel("repeatClear_getOreCountRuin", repeatClear_getOreCountRuin);
  CheckLevel("moveDataCreateLeft", moveDataCreateLeft);
  CheckLevel("moveDataGetLeft", moveDataGetLeft);
  CheckLevels("oreBlessLvs", oreBlessLvs);
}

}  // namespace game
