/*
 * Builds the counters for coins and keys and puts each component on the counter's pill, the parent
 * of the label that Counter returns.
 */
#include "core/kit/surfaces.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/coins/ground_key_ui.hpp"
#include "player/hud/hud_places.hpp"
#include "player/hud/widget_scenes.hpp"

namespace game {

using namespace kit;

groundCoinUI& BuildCoins(Node& uis) {
  Label& count = Counter(uis, "coins", hud_place::Coins(), "items/coin");
  Node& pill = *count.GetNode().Parent();
  // The coins of this trip only: the bank waits on the surface.
  Node& tag = Plate(pill, "trip", TopRight(16, -24, 104, 48), "ui/tag", kWoodDark).GetNode();
  Text(tag, "caption", Fill(8, 0, 8, 2), LocString("Hud", "TripCoins"),
       kOutlined.Size(32).Tint(kPaperEdge));
  Label& plus =
      Text(pill, "plus", Right(-156, 0, 148, 70), {}, kOutlined.Size(42).Tint(kGold).Left());

  auto& coins = pill.Add<groundCoinUI>();
  coins.valueText = count.GetNode().Add<ValueAnimText>();
  // The component sits on the text's own node, apart from the total, so the sum of a burst can
  // fade while the counter stays.
  coins.groundCoinPlusAnim = plus.GetNode().Add<groundCoinPlusAnim>();
  coins.groundCoinPlusAnim->plusText = plus;
  return coins;
}

void BuildKeys(Node& uis) {
  Label& count = Counter(uis, "keys", hud_place::Keys(), "items/key");
  // It must be on the pill and not on the label: groundKeyUI switches its own node off to hide the
  // whole counter.
  count.GetNode().Parent()->Add<groundKeyUI>().countText = count;
}

}  // namespace game
