/*
 * Sells ores by moving stacks from the bag to the counter and confirming with a long press. An ore
 * leaves the bag when it is laid down, so leaving the shop or quitting has to give unsold stacks
 * back. Two further tests call the sale's own functions for the coin effect and the price limit.
 */
#include <gtest/gtest.h>

#include "base/ore_shop/ore_sale.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

class OreShopTest : public GameTest {
 protected:
  void EnterWithOres() {
    StartPastTutorials([] {
      for (int id = 1; id <= 4; ++id) GeneralBagOre::AddOre(OreDataList::Get(id), 7);
    });
    EnterBuilding(sites::kOreShop);
  }
};

TEST_F(OreShopTest, SellsWhatLiesOnTheCounterAndGivesTheRestBack) {
  EnterWithOres();
  // One tap raises the amount from 1 to 5. Ore 2 then goes down as 5 and, on its second tap, as
  // the remaining 2, which makes ×7 and empties its button. Ore 3 keeps 2 in the bag.
  Tap("ore_shop/amount");
  for (const int id : {1, 2, 3, 4, 2}) Tap("ore_shop/ore_" + std::to_string(id));
  EXPECT_EQ(GeneralBagOre::GetOreCount(4), 7) << "a fourth kind is refused";
  EXPECT_EQ(Text("ore_shop/slot_1/count"), "×7");
  EXPECT_TRUE(Hidden("ore_shop/ore_2"));

  // Takes ore 1 back, so ore 2 moves from slot 1 to slot 0. The sale then covers 7 of ore 2 and 5
  // of ore 3.
  Tap("ore_shop/slot_0");
  EXPECT_EQ(Text("ore_shop/slot_0/count"), "×7") << "the later stacks move down";
  Hold("ore_shop/sell", 0.8f);
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(),
            7 * OreDataList::Get(2)->orePrice + 5 * OreDataList::Get(3)->orePrice);

  Tap("ore_shop/ore_1");
  LeaveBuilding();
  Restart();
  EXPECT_EQ(GeneralBagOre::GetOreCount(1), 7);
  EXPECT_EQ(GeneralBagOre::GetOreCount(2), 0);
  EXPECT_EQ(GeneralBagOre::GetOreCount(3), 2);
}

TEST_F(OreShopTest, QuittingKeepsTheOresOnTheCounter) {
  EnterWithOres();
  Tap("ore_shop/ore_3");
  ASSERT_EQ(GeneralBagOre::GetOreCount(3), 6);
  // Quits with the menu still open, so the ore cannot depend on the menu being closed to come
  // back.
  Restart();
  EXPECT_EQ(GeneralBagOre::GetOreCount(3), 7);
}

TEST(OreSaleTest, ABiggerStackSendsUpMoreCoins) {
  // The pairs sit on both sides of each limit: 9 gives 5 coins and 10 already gives 8, and
  // likewise at 50, 100 and 1000.
  for (const auto& [stack, coins] :
       {std::pair{9, 5}, {10, 8}, {49, 8}, {50, 10}, {99, 10}, {100, 12}, {999, 12}, {1000, 15}}) {
    EXPECT_EQ(SaleParticleCount(stack), coins) << stack;
  }
}

TEST_F(OreShopTest, AHugeSaleStopsAtAFullPurse) {
  const SellOreInfo stack{OreDataList::Entity().list.back(), 50'000'000};
  EXPECT_EQ(SalePrice(std::array{stack, stack, stack}), kCountCap);
}

}  // namespace
}  // namespace game
