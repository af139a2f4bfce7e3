/*
 * Plans the pictures shown for a haul, in the order ruin coins, boxes, ores. Either each of these
 * items gets its own pop-up, or items with the same sprite share one that grows with their number.
 */
#include "player/hud/result/result_pop_ups.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"

namespace game {
namespace {

// What each item adds to the scale of its kind's picture.
constexpr float kRuinCoinGrowth = 0.005f;
constexpr float kBoxGrowth = 0.01f;
constexpr float kOreGrowth = 0.005f;

}  // namespace

std::vector<ResultPopUp> PlanResultPopUps(const Haul& haul, bool oneForEachKind) {
  std::vector<ResultPopUp> popUps;
  const auto add = [&](const Sprite& sprite, float growth) {
    // Growth is ignored in this case: the picture keeps its starting scale.
    if (!oneForEachKind) return popUps.push_back({sprite});
    auto kind = std::ranges::find(popUps, sprite, &ResultPopUp::sprite);
    if (kind == popUps.end()) kind = popUps.insert(kind, {sprite});
    // Added for the first item too: 100 ores with one sprite enlarge the picture by 100 * 0.005 =
    // 0.5. SetAnim caps the scale later.
    kind->scale += growth;
  };

  const CommonData& common = CommonData::Entity();
  // A lone ruin coin adds nothing to the scale, while two add 0.01.
  for (int i = 0; i < haul.ruinCoins; ++i)
    add(common.ruinCoinSprite, haul.ruinCoins > 1 ? kRuinCoinGrowth : 0);
  for (const StorageBoxInfo& box : haul.boxes)
    add(common.GetTreasureBoxSprite(box.boxRank), kBoxGrowth);
  for (const OreData* ore : haul.ores) add(ore->oreSprite, kOreGrowth);
  return popUps;
}

}  // namespace game
