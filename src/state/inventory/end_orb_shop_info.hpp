#pragma once

#include <string>
#include <vector>

#include "core/data/singleton_asset.hpp"
#include "core/text/data_stats_class.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// The five stats that end orbs raise, one level for each orb bound to them.
class endOrbShopInfo : public SingletonAsset<endOrbShopInfo> {
 public:
  static constexpr auto kAssetName = "EndOrbShopInfo";
  static constexpr int StatsTypeCount = 5;

  enum class ShopStats { Atk, MoveSpeed, DigSpeed, CriticalChance, CriticalDamage };

  struct StatsInfo {
    ShopStats shopStats;
    /// How texts speak of the stat.
    DataStatsClass::Stats stat;
    Sprite statsSprite;
    /// The bonus of one level.
    int changeValue;
    int maxLv;

    std::string statsUnit() const { return DataStatsClass::GetStatsUnitMini(stat); }
    /// The saved level, which the shop changes.
    int& CurrentLv() const;
    int GetStatsValue() const { return changeValue * CurrentLv(); }
  };

  explicit endOrbShopInfo(const DataValue& table);

  const StatsInfo& GetStatsInfo(ShopStats stats) const {
    return statsInfos[static_cast<size_t>(stats)];
  }

  /// By `ShopStats`.
  std::vector<StatsInfo> statsInfos;
};

}  // namespace game
