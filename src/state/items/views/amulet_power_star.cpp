/*
 * Sizes an amulet's power bar in two steps: the full power sets the length of the whole bar, then
 * the current power sets how much of it is uncovered.
 */
#include "state/items/views/amulet_power_star.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

/// The bar runs from its shortest to its longest over the full powers that a random amulet can
/// have.
float BarLength(int maxPowerCount) {
  const AmuletCreateInfos& odds = AmuletCreateInfos::Entity();
  const int limitMin = odds.MinStatGridCount() * AmuletInfo::StatTileValue;
  const int limitMax = odds.MaxStatGridCount() * AmuletInfo::StatTileValue +
                       AmuletInfo::kMaxEffectTiles * AmuletInfo::EffectTileValue;
  const float valuePerCount =
      (amuletPowerStar::kLongestBar - amuletPowerStar::kShortestBar) / (limitMax - limitMin);
  // A full power at the lower limit gives 200, one at the upper limit 500 and one halfway 350.
  // Nothing clamps the result, so powers outside the limits give lengths outside that range.
  return valuePerCount * (maxPowerCount - limitMin) + amuletPowerStar::kShortestBar;
}

}  // namespace

void amuletPowerStar::SetDisplay(const AmuletInfo& amuletInfo) {
  const int current = amuletInfo.CurrentPowerCount();
  const int full = amuletInfo.MaxPowerCount();
  const float length = BarLength(full);
  mask->SetWidth(length);
  litBar->SetWidth(length);
  // Multiplying by the float length first avoids integer division: 30 of 40 on a bar of 400
  // uncovers 300. With a full power of 0 the whole bar is uncovered.
  starMask->SetWidth(full > 0 ? length * current / full : length);

  const CommonData& looks = CommonData::Entity();
  for (const Ref<Image>& star : starImgs) {
    star->SetSprite(current == full ? looks.starFullSprite : looks.starSprite);
  }
}

}  // namespace game
