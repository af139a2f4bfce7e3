#pragma once

#include <vector>

#include "core/data/singleton_asset.hpp"

namespace game {

/// What each rank of the ruin asks for and gives. Ranks run from 1 to `RuinRankLimit`.
class RuinInfo : public SingletonAsset<RuinInfo> {
 public:
  static constexpr auto kAssetName = "RuinInfo";

  explicit RuinInfo(const DataValue& table);

  /// The recommended sum of the end-orb shop's levels.
  int DifficultyGearCout(int ruinRank) const { return difficultyGearCounts.at(ruinRank - 1); }
  int RewardLv(int ruinRank) const { return rewardLvs.at(ruinRank - 1); }
  /// The percent chances of a ghost of the first and of the second rank to rise by one.
  int GhostRankUpPersGreen(int ruinRank) const { return ghostRankUpPersGreen.at(ruinRank - 1); }
  int GhostRankUpPersGold(int ruinRank) const { return ghostRankUpPersGold.at(ruinRank - 1); }
  /// Draws the level of an artifact found at row `y`.
  int GetArtifactLevel(int ruinRank, int y) const;

  int RuinRankLimit;
  std::vector<int> difficultyGearCounts;
  std::vector<int> rewardLvs;
  std::vector<int> ghostRankUpPersGreen;
  std::vector<int> ghostRankUpPersGold;
};

}  // namespace game
