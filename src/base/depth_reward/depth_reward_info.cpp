/*
 * Looks up rows of the reward ladder and pays them out. The saved count of received rows doubles
 * as the index of the next one. Grant pays a row but leaves that count alone, so its caller has to
 * raise it. Rows of items go to the bag, while rows of functions act on objects in the scene.
 */
#include "base/depth_reward/depth_reward_info.hpp"

#include <algorithm>

#include "base/buildings/building_base.hpp"
#include "base/smith/depth_func_button.hpp"
#include "core/data/common/common_data.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {

// Every type but Gear gets the warp machine's picture, function rows included, so callers check
// IsFuncType first.
Sprite depthRewardInfo::RewardInfo::ItemSprite() const {
  const CommonData& common = CommonData::Entity();
  return rewardType == RewardType::Gear ? common.endOrbSprite : common.warpMachineSprite;
}

void depthRewardInfo::RewardInfo::UnlockFunc(bool onGameStartUnlock) const {
  if (depthFuncButton) depthFuncButton->Unlock();
  // The flag is passed on inverted: true for a reward received just now, false when a saved unlock
  // is applied again at the start.
  if (buildingBase) buildingBase->BuildBuilding(!onGameStartUnlock);
  if (unlockOb) unlockOb->SetActive(true);
}

void depthRewardInfo::RewardInfo::Grant() const {
  switch (rewardType) {
    case RewardType::UnlockFunction:
      return UnlockFunc(false);
    case RewardType::Gear:
      return GeneralBagEndOrb::Add(itemCount);
    case RewardType::WarpItem:
      return GeneralBagWarpMachine::AddMachine(itemCount);
  }
}

LocString depthRewardInfo::RewardInfo::Gift() const {
  switch (rewardType) {
    case RewardType::UnlockFunction:
      return LocString("Building_DepthReward", buildingBase ? "Gift_Facility" : "Gift_Function")
          .With("Name", rewardnameLocString);
    case RewardType::Gear:
      return LocString("Building_DepthReward", "Gift_Gear").With("Count", itemCount);
    case RewardType::WarpItem:
      break;
  }
  return LocString("Building_DepthReward", "Gift_Warp").With("Count", itemCount);
}

// The save keeps the record as a height, which is negative below ground: -120 becomes a depth of
// 120.
int depthRewardInfo::DepthRecord() { return -SaveManager::saveDataGeneral->ReachHeightRecord; }

// A reference into the save, so that raising it changes the saved progress directly.
int& depthRewardInfo::ReceivedCount() {
  return SaveManager::saveDataGeneral->DepthRewardReceivedCount;
}

const depthRewardInfo::RewardInfo* depthRewardInfo::NextReward() const {
  const auto index = static_cast<size_t>(ReceivedCount());
  // With 16 rows, a count of 15 gives the last one and 16 gives null. A negative count would wrap
  // to a huge index and give null too.
  return index < rewardInfos.size() ? &rewardInfos[index] : nullptr;
}

const depthRewardInfo::RewardInfo* depthRewardInfo::RewardAt(int depth) const {
  const auto row = std::ranges::find(rewardInfos, depth, &RewardInfo::rewardDepth);
  // Points into rewardInfos, so it holds only until that vector is changed.
  return row == rewardInfos.end() ? nullptr : &*row;
}

}  // namespace game
