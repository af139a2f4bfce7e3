#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class BuildingBase;
class depthFuncButton;

/// The ladder of rewards for new depth records. The save only counts the rows received, so rows
/// may be appended but never moved.
class depthRewardInfo final : public Component {
 public:
  /// `Gear` gives end orbs.
  enum class RewardType { WarpItem, UnlockFunction, Gear };

  struct RewardInfo {
    int rewardDepth = 0;
    RewardType rewardType = RewardType::WarpItem;
    int itemCount = 1;
    /// Names the function or the building, and explains it once it is received.
    LocString rewardnameLocString;
    Ref<Node> funcReceivedWindowOb;
    /// What the row unlocks; each is optional.
    Ref<game::depthFuncButton> depthFuncButton;
    Ref<BuildingBase> buildingBase;
    Ref<Node> unlockOb;

    bool IsFuncType() const { return rewardType == RewardType::UnlockFunction; }
    /// The picture of a row that gives items.
    Sprite ItemSprite() const;
    void UnlockFunc(bool onGameStartUnlock) const;
    void Grant() const;
    /// What the row gives, as a player reads it: "2 warp machines", or the building or smith's
    /// service that it opens, and where.
    LocString Gift() const;
  };

  /// From the shallowest to the deepest.
  std::vector<RewardInfo> rewardInfos;

  /// The deepest depth ever reached, as a positive number.
  static int DepthRecord();
  static int& ReceivedCount();

  /// The row that is due next, reached or not; null after the last.
  const RewardInfo* NextReward() const;
  /// The row at exactly this depth, or null.
  const RewardInfo* RewardAt(int depth) const;
};

}  // namespace game
