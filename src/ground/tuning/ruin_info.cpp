/*
 * Loads the per-rank tables of the ruin and draws artifact levels from them.
 */
#include "ground/tuning/ruin_info.hpp"

#include "engine/base/random.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/tuning/table_shapes.hpp"

namespace game {
namespace {

constexpr int kLevelsPerRewardLv = 5;

}  // namespace

// RuinRankLimit is declared first, so it is set before the lists are measured against it.
RuinInfo::RuinInfo(const DataValue& table)
    : RuinRankLimit(table["RuinRankLimit"].Int()),
      difficultyGearCounts(Sized(table["difficultyGearCounts"], RuinRankLimit).Ints()),
      rewardLvs(Sized(table["rewardLvs"], RuinRankLimit).Ints()),
      ghostRankUpPersGreen(Sized(table["ghostRankUpPersGreen"], RuinRankLimit).Ints()),
      ghostRankUpPersGold(Sized(table["ghostRankUpPersGold"], RuinRankLimit).Ints()) {}

int RuinInfo::GetArtifactLevel(int ruinRank, int y) const {
  int level = kLevelsPerRewardLv * RewardLv(ruinRank) + Random::Int(-10, 5);
  // The bonus grows likelier as y falls below 0; at 0 or above it cannot happen.
  const bool depthBonus = Random::Int(0, kRuinLayerCount * kBandRows) < -y;
  if (depthBonus) level += Random::Int(1, 5);
  // A reward level of 1 gives a base of 5, which a draw of -10 takes to -5.
  return std::max(level, 1);
}

}  // namespace game
