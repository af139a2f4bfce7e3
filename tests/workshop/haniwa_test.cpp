/*
 * Checks the three things a player can do in the haniwa house: equip haniwa in slots, fuse them
 * and have the coin smith change a bonus enchant. Each test fills the bag first, then works
 * through the building's screens and compares both the texts shown and the state behind them. The
 * page names a place to fill, a list opens for it, and one shared button confirms the choice.
 * Paying and fusing need the button to be held, so a short tap is not enough.
 */
#include <gmock/gmock.h>

#include "base/buildings/building_sites.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "menu/lists/item_lists.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ruin_samples.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_rules.hpp"

namespace game {
namespace {

class HaniwaHouseTest : public GameTest {
 protected:
  // Fills one place: opens its list, marks a row and confirms. The default is the first row, so
  // the result depends on what the list still offers.
  void Pick(const char* area, const char* row = "item_list/slot_0") {
    TapWhenReady(area);
    TapWhenReady(row);
    Tap("haniwa_house/choose");
  }

  int Listed() { return Find<bagHaniwaList>("pick/list_parent").SlotCount(); }

  // Gives two haniwa of which only the first has a bonus enchant, and puts that one up as the
  // target. The caller gets the target, bag entry 0.
  HaniwaPtr EnterCoinSmith(int ruinCoins) {
    StartPastTutorials([=] {
      BuyEveryRuinUpgrade();
      UseEveryEnchant();
      GeneralBagRuinCoin::Add(ruinCoins);
      GiveHaniwa(0, 0, Enchant("DigPowerUp", 2));
      GiveHaniwa(1, 1);
    });
    EnterBuilding(sites::kHaniwa);
    Tap("to_coin_smith");
    Pick("coin_smith/target");
    return GeneralBagHaniwa::Get(0);
  }
};

// The price is 10 doubled for each earlier change: 5 changes make 320, and a sixth would make 640
// but stops at 500. The 1000 shows that a huge count neither overflows nor lowers the price.
TEST(CoinSmithPriceTest, DoublesUpToACeiling) {
  HaniwaInfo haniwa;
  for (const auto& [changes, price] :
       {std::pair(0, 10), {1, 20}, {5, 320}, {6, 500}, {1000, 500}}) {
    haniwa.coinSmithCount = changes;
    EXPECT_EQ(CalcRequiredCoin(haniwa), price);
  }
}

TEST_F(HaniwaHouseTest, ASlotOffersOnlyFreeHaniwaAndAFilledOneCanBeEmptied) {
  StartPastTutorials([] { BuyEveryRuinUpgrade(); });
  const HaniwaPtr worn = GiveHaniwa(0, 0);
  const HaniwaPtr spare = GiveHaniwa(1, 1);
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, worn);
  EnterBuilding(sites::kHaniwa);
  Tap("to_slots");

  TapWhenReady("sections/slot_1");
  WaitUntil([&] { return CanTap("item_list/slot_0"); });
  ASSERT_EQ(Listed(), 1) << "the haniwa in the other slot is not offered";
  EXPECT_EQ(Find<bagHaniwaList>("pick/list_parent").GetInfo(0), spare);
  EXPECT_TRUE(Hidden("haniwa_house/choose")) << "an empty slot and nothing chosen";
  TapWhenReady("menus/back");

  TapWhenReady("sections/slot_0");
  EXPECT_EQ(Text("haniwa_house/choose"), "Remove");
  // Choosing a row turns the button to Equip. Tapping the same row again takes the choice back, so
  // the button empties the slot.
  TapWhenReady("item_list/slot_0");
  EXPECT_EQ(Text("haniwa_house/choose"), "Equip");
  TapWhenReady("item_list/slot_0");
  Tap("haniwa_house/choose");
  EXPECT_FALSE(HaniwaSetInfo::IsEquipped(HaniwaSetInfo::SlotIndex::Zero));
  EXPECT_FALSE(worn->IsEquipped());
}

TEST_F(HaniwaHouseTest, FusionUsesUpMatchingHaniwaAndStopsAtTheCap) {
  StartPastTutorials(
      [] { UpgradeInfoRuin::CurrentLv(UpgradeInfoRuin::UpgradeTypeRuin::EnhanceHaniwa) = 1; });
  const HaniwaPtr stranger = GiveHaniwa(5, 5);
  const HaniwaPtr worn = GiveHaniwa(1, 3);
  // The first shares only its body with the target, the other two share both parts.
  for (const int head : {0, 1, 1}) GiveHaniwa(head, 2);
  const HaniwaPtr target = GiveHaniwa(1, 2);
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, worn);

  EnterBuilding(sites::kHaniwa);
  Tap("to_fusion");
  Pick("fusion/target");
  EXPECT_TRUE(Hidden("fusion/fuse"));
  // The list puts the two full matches first, so these two picks use them up.
  Pick("fusion/material_0");
  Pick("fusion/material_2");
  Tap("fusion/material_1");
  // One is left with the same body and one, the equipped haniwa, with the same head. The stranger
  // shares no part and is not listed.
  EXPECT_EQ(Listed(), 2);
  // The filter asks for both parts, and both such haniwa are already in use.
  Tap("fusion/same_only");
  EXPECT_EQ(Listed(), 0);
  Tap("fusion/same_only");
  TapWhenReady("item_list/slot_1");
  Tap("haniwa_house/choose");
  EXPECT_TRUE(Shown("fusion/pick")) << "an equipped haniwa is no material";
  TapWhenReady("item_list/slot_0");
  Tap("haniwa_house/choose");
  // The materials are worth 7 levels: 5 reach the cap and 2 are lost.
  EXPECT_EQ(Text("materials/sum"), "+5");
  EXPECT_EQ(Text("materials/over/value"), "+2");
  // Level 10 becomes 15: the head's dig speed rises every 2 levels, the body's critical chance
  // every 5.
  EXPECT_EQ(Text("sheet/new_plus"), "(+5)");
  // From level 10 to 15 the head rises at 12 and 14, so 13% becomes 15% and the next rise is at
  // 16. The body rises at 15 only and then waits until 20.
  for (const auto& [row, now, then, next] : {std::tuple("head", "+13%", "+15%", "1 level"),
                                             std::tuple("body", "+5%", "+6%", "5 levels")}) {
    const std::string path = std::string("sheet/") + row;
    EXPECT_EQ(Text(path + "/value"), now);
    EXPECT_EQ(Text(path + "/new_value"), then);
    EXPECT_EQ(Text(path + "/next"), fmt::format("Next rise in {}", next));
  }

  Hold("fusion/fuse", 1.1f);
  EXPECT_EQ(target->plusLv, 5);
  // The three materials are gone, while the equipped haniwa and the stranger remain.
  EXPECT_EQ(GeneralBagHaniwa::HaniwaBag(), (ItemList<HaniwaInfo>{stranger, worn, target}));
  WaitUntil([&] { return CanTap("fusion/window/close"); });
  EXPECT_EQ(Text("fusion/window/level/plus"), "(+5)");
  Tap("fusion/window/close");
  EXPECT_TRUE(Shown("materials/cover"));
}

TEST_F(HaniwaHouseTest, QuittingDuringTheShuffleKeepsTheEnchantThatWasPaidFor) {
  const HaniwaPtr haniwa = EnterCoinSmith(25);
  const EnchantStats before = haniwa->bEn;
  // Stops the hold at the very moment of payment, before the shuffle has played.
  HoldUntil("coin_smith/reroll", [] { return GeneralBagRuinCoin::GetSum() < 25; });
  EXPECT_TRUE(ShowsText(before.GetEnchantData()->DataName())) << "the result is not shown yet";
  Restart();
  const HaniwaPtr saved = GeneralBagHaniwa::Get(0);
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 15);
  // Payment and new enchant are saved together: 25 - 10 = 15 coins, another enchant at the same
  // level, and one change counted.
  EXPECT_NE(saved->bEn.id, before.id);
  EXPECT_EQ(saved->bEn.lv, before.lv);
  EXPECT_EQ(saved->coinSmithCount, 1);
}

TEST_F(HaniwaHouseTest, TheCoinSmithOffersUsedEnchantsAndChecksThePriceAfterTheHold) {
  const HaniwaPtr haniwa = EnterCoinSmith(35);
  TapWhenReady("coin_smith/target");
  EXPECT_EQ(Listed(), 0) << "neither the target nor a haniwa without a bonus enchant";
  TapWhenReady("menus/back");
  // Its two groups share Ore Crusher, which is offered once; its own enchant is left out.
  EXPECT_EQ(Text("candidates/groups"), "Might・Vein");
  EXPECT_EQ(Text("candidates/names"),
            "Quick Dig　Ore Crusher\nOverheat　Miner\nOre Lover　Collector");
  const EnchantData* other = GetTargetEnchants(*haniwa).back();
  std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
  // With no enchant marked as used, the haniwa's own is the only candidate left.
  used.assign(used.size(), false);
  EXPECT_EQ(GetTargetEnchants(*haniwa), std::vector{haniwa->bEn.GetEnchantData()});
  // One used enchant leaves a single outcome, so the reroll needs no scripted draw.
  used[other->DataID] = true;

  Hold("coin_smith/reroll", 1.1f);
  Wait(2.5f);
  EXPECT_TRUE(Text("coin_smith/main/enchant/name").starts_with(other->DataName()));
  EXPECT_EQ(Text("coin_smith/purse"), "25");
  EXPECT_THAT(Text("coin_smith/reroll"), testing::HasSubstr("20")) << "the next price";

  // The price is 20 and the purse holds 25 when the hold begins. Spending 10 meanwhile leaves 15,
  // so the hold must end without a change or a payment.
  Press("coin_smith/reroll");
  GeneralBagRuinCoin::Use(10);
  Wait(1.2f);
  Release();
  EXPECT_EQ(GeneralBagRuinCoin::GetSum(), 15);
  EXPECT_EQ(haniwa->coinSmithCount, 1);
}

}  // namespace
}  // namespace game
