/*
 * Computes row widths and ore rates from levels, with limits at both ends so that neither grows
 * without bound.
 */
#include "workshop/ore_tree/looks/tree_growth.hpp"

#include <algorithm>

namespace game::tree_growth {
namespace {

constexpr float widthPerValue = 0.0035f;
constexpr float leafSizeLimit = 300;
constexpr float kNarrowestLeaf = 4;
/// Levels beyond this count half.
constexpr int kSlowGrowthValue = 1500;

constexpr float EmitRateDefault = 0.015f;
constexpr float EmitPerLv = 0.0015f;
constexpr int kDenserFromLv = 60;
constexpr int kDensestLv = 100;

}  // namespace

// With 2000 levels and a default of 7.1, the 500 above 1500 count as 250, giving 1750 * 0.0035 +
// 7.1 = 13.225.
float LeafWidth(int lastValue, float defaultWidth) {
  if (lastValue > kSlowGrowthValue) {
    lastValue = (lastValue - kSlowGrowthValue) / 2 + kSlowGrowthValue;
  }
  const float width = widthPerValue * lastValue + defaultWidth;
  return width < kNarrowestLeaf ? 0 : std::min(width, leafSizeLimit);
}

float FallRate(float width, int blessLv) {
  // Levels up to 60 add nothing and those past 100 no more. Level 80 gives 0.015 + 20 * 0.0015 =
  // 0.045 for each unit of width.
  const int levels = std::clamp(blessLv, kDenserFromLv, kDensestLv) - kDenserFromLv;
  return width * (EmitRateDefault + EmitPerLv * levels);
}

}  // namespace game::tree_growth
