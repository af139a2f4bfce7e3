/*
 * Makes the round of the buildings between outings. The steps pass nothing to one another
 * directly: what one leaves in the bags is what the next finds, so their order matters. Selling
 * spares ten ores of a kind for the forging, and forging precedes equipping, so a new gimlo can be
 * put on in the same round.
 */
#include "errands.hpp"

#include "base/ore_shop/ore_shop_stage.hpp"
#include "base/shop_parts/amount_button.hpp"
#include "companions.hpp"
#include "core/data/ore/ore_data.hpp"
#include "equipping.hpp"
#include "forging.hpp"
#include "shopping.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "workshop/boxes/box_open_menu.hpp"

namespace game {
namespace {

constexpr int kOresKept = 10;
constexpr int kOresPerTap = 5;

void OpenBoxes(Bot& bot) {
  if (GeneralBagTreasureBox::GetBoxCount() == 0) return;
  bot.Visit(sites::kBoxOpen);
  if (buildingMenu_BoxOpen::IsBigBoxMode()) {
    bot.Touch("big_chest/tap_area");
    bot.Await([] { return GeneralBagTreasureBox::GetBoxCount() == 0; });
  }
  while (const int left = GeneralBagTreasureBox::GetBoxCount()) {
    for (int slot = 0; slot < std::min(left, buildingMenu_BoxOpen::kSlotCount); ++slot) {
      bot.Touch(fmt::format("box_open/box_{}", slot));
    }
    if (left > buildingMenu_BoxOpen::kSlotCount) bot.Touch("box_open/next");
  }
  bot.Leave();
}

// Whole lots above the ten kept: 23 ores give (23 - 10) / 5 = 2 lots and leave 13, while 14 give
// none. Small stocks give 0 or a negative number, hence the caller's `<= 0`.
int LotsToSell(const OreData* ore) {
  return (GeneralBagOre::GetOreCount(ore) - kOresKept) / kOresPerTap;
}

void SellOres(Bot& bot) {
  std::vector<const OreData*> surplus = OreDataList::Entity().list;
  std::erase_if(surplus, [](const OreData* ore) { return LotsToSell(ore) <= 0; });
  if (surplus.empty()) return;
  bot.Visit(sites::kOreShop);
  while (bot.Find<AmountButton>("ore_shop").GetNum() != kOresPerTap) bot.Touch("ore_shop/amount");
  for (size_t kind = 0; kind < surplus.size(); ++kind) {
    const std::string slot = fmt::format("ore_shop/ore_{}", surplus[kind]->DataID);
    bot.Reveal(slot);
    for (int lots = LotsToSell(surplus[kind]); lots > 0; --lots) bot.Touch(slot);
    // The counter takes `SlotSum` kinds, so it is sold off whenever it fills, and after the last
    // kind.
    const bool counterFull = (kind + 1) % oreShopStage::SlotSum == 0;
    if (counterFull || kind + 1 == surplus.size()) bot.Confirm("ore_shop/sell");
  }
  bot.Leave();
}

}  // namespace

void RunErrands(Bot& bot) {
  BindEndOrbs(bot);
  ClaimDepthRewards(bot);
  SellOres(bot);
  OpenBoxes(bot);
  ForgeBetterGimlo(bot);
  EquipGimlos(bot);
  TendCompanions(bot);
  BuyUpgrades(bot);
  BuyWarpMachine(bot);
}

}  // namespace game
