#pragma once

#include <array>
#include <optional>

#include "core/data/singleton_asset.hpp"
#include "core/util/percent_calc.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/render/sprite.hpp"
#include "state/items/item_fwd.hpp"
#include "state/items/storage_box_info.hpp"

namespace game {

class OreData;

/// What comes out of a treasure box.
class boxRewardDecide {
 public:
  enum class RewardType {
    Coin,
    OreMetal,
    OreGem,
    GimloCase,
    GimloCaseEnchant,
    WarpMachine,
    Hammer,
    SmithFire,
    EndOrb,
  };

  struct RewardInfo {
    RewardType rewardType = RewardType::Coin;
    /// The amount; 0 for a case and for smith fire.
    int value = 0;
    const OreData* oreData = nullptr;
    GimloCasePtr gimloCaseInfo;
  };

  /// Draws until it has a reward that the player is ready for. It credits nothing.
  static RewardInfo GetRewardInfo(const StorageBoxInfo& box);
  /// A reward of the given type, or none when it would come too early in the game.
  static std::optional<RewardInfo> GetRewardInfo2(const StorageBoxInfo& box, RewardType type);
  /// Whether the box is to rescue a player who is near the bottom without a warp machine.
  static bool JudgeGetWarp(const StorageBoxInfo& box);
  static void AddInBag(const RewardInfo& reward);

  static Sprite GetSprite(const RewardInfo& reward);
  /// What the reward is called, as the rest of the game calls it.
  static LocString GetName(const RewardInfo& reward);
  static void SetImage(Image& image, const RewardInfo& reward);
  static void SetCountText(Label& text, const RewardInfo& reward);
};

/// A weight for each `RewardType`.
class percentCalcSOBox final : public PercentCalcSO {
 public:
  /// Rejects a table that could be drawn from for ever, unless it is `neverRefused`.
  explicit percentCalcSOBox(const DataValue& table, bool neverRefused = false);

  boxRewardDecide::RewardType GetPercentRewardType() const {
    return static_cast<boxRewardDecide::RewardType>(GetPercentIndex());
  }
};

struct BoxRewardTables : SingletonAsset<BoxRewardTables> {
  static constexpr auto kAssetName = "BoxRewardTables";

  explicit BoxRewardTables(const DataValue& table);

  const percentCalcSOBox& For(const StorageBoxInfo& box) const;

  std::array<percentCalcSOBox, kBoxRankCount> byRank;
  percentCalcSOBox goldWithFewMachines;
  percentCalcSOBox goldNearBottom;
};

}  // namespace game
