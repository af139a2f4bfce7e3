/*
 * Checks which rewards a treasure box can give, how large they are, which table a box rolls on,
 * and how boxes are opened on screen. The rule tests set the depth record, bag and statistics in
 * the save and call the reward code directly. The screen tests fill the bag, enter the building
 * and tap boxes. Rows count downwards as negative numbers, so a deeper record is a smaller one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/ore/ore_data.hpp"
#include "engine/base/random.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "workshop/boxes/box_reward_decide.hpp"

namespace game {
namespace {

using enum boxRewardDecide::RewardType;

class BoxesTest : public GameTest {
 protected:
  /// Box i was found on row -i.
  void EnterWithBoxes(int count) {
    StartPastTutorials([count] {
      for (int i = 0; i < count; ++i) GeneralBagTreasureBox::AddBox(BoxRank::Blown, -i);
    });
    EnterBuilding(sites::kBoxOpen);
  }

  // The wait lets the box finish opening. A bare tap leaves it in the middle, which the test on
  // quitting relies on.
  void OpenBox(int slot) {
    Tap("box_open/box_" + std::to_string(slot));
    Wait(0.7f);
  }
};

TEST_F(BoxesTest, RewardsWaitForThePlayersProgress) {
  StartGame();
  int& record = SaveManager::saveDataGeneral->ReachHeightRecord;
  const StorageBoxInfo box{BoxRank::Gold, -10};
  for (const auto& [type, firstRow] : {std::pair{WarpMachine, -100}, {EndOrb, -300}}) {
    // One row short of the limit: at -99 there is no warp machine yet, at -100 there is.
    record = firstRow + 1;
    EXPECT_FALSE(boxRewardDecide::GetRewardInfo2(box, type));
    record = firstRow;
    EXPECT_TRUE(boxRewardDecide::GetRewardInfo2(box, type));
  }
  EXPECT_FALSE(boxRewardDecide::GetRewardInfo2(box, OreMetal));
  // The metal offered is the one that belongs to the box's row, so the player must have found that
  // very ore.
  SaveManager::saveDataStatistics->GetOre[GroundInfo::Entity().GetOreMetalByYPos(-10)->DataID] = 1;
  EXPECT_TRUE(boxRewardDecide::GetRewardInfo2(box, OreMetal));

  // Unlike the rewards above, the case is given in any event. Only its bonus enchant waits until
  // one has been used.
  EXPECT_FALSE(boxRewardDecide::GetRewardInfo2(box, GimloCaseEnchant)->gimloCaseInfo->hasBEn);
  SaveManager::saveDataStatistics->EnchantUsedStatistics[3] = true;
  EXPECT_TRUE(boxRewardDecide::GetRewardInfo2(box, GimloCaseEnchant)->gimloCaseInfo->hasBEn);
}

TEST_F(BoxesTest, EachRewardCountsAsItsDrawSays) {
  StartGame();
  // End orbs are not given above row -300, and GetRewardInfo2 would return nothing to read a value
  // from.
  SaveManager::saveDataGeneral->ReachHeightRecord = -300;
  const StorageBoxInfo box{BoxRank::Gold, -10};
  const auto count = [&](boxRewardDecide::RewardType type, int draw) {
    Random::ScriptInts({draw});
    return boxRewardDecide::GetRewardInfo2(box, type)->value;
  };
  // Two hammers one time in five, two end orbs one time in four.
  for (const auto& [type, draw, value] : {std::tuple(Hammer, 20, 2), std::tuple(Hammer, 21, 1),
                                          std::tuple(EndOrb, 0, 2), std::tuple(EndOrb, 1, 1)}) {
    EXPECT_EQ(count(type, draw), value) << static_cast<int>(type) << " " << draw;
  }
  // Coins are worth 1.5 to 3.5 times the row's value, rounded up. The row's value scatters around
  // its depth: a draw of 0 takes the shallowest.
  for (const float times : {1.5f, 2.3f, 3.5f}) {
    // The row's value is drawn anew on each call. Scripting the same 0 before both calls makes the
    // expected worth and the reward start from one value.
    Random::ScriptInts({0});
    const float worth = GroundInfo::Entity().GetCoinValueByYPos(box.getYPos);
    Random::ScriptInts({0});
    Random::ScriptFloats({times});
    EXPECT_EQ(boxRewardDecide::GetRewardInfo2(box, Coin)->value,
              static_cast<int>(std::ceil(worth * times)));
  }
}

TEST_F(BoxesTest, GoldBoxesHelpAPlayerShortOfWarpMachines) {
  StartGame();
  const BoxRewardTables& tables = BoxRewardTables::Entity();
  // The near-bottom table needs a record of -990 or deeper, an empty bag and no machine placed at
  // -960 or below: one at -959 does not count, one at -960 does. Otherwise four machines in the
  // bag and one placed are still few, while five and one are enough for the usual gold table.
  const struct {
    int record;
    int inBag;
    std::vector<Cell> placed;
    const percentCalcSOBox* table;
  } cases[] = {
      {-990, 0, {{0, -959}}, &tables.goldNearBottom},
      {-989, 0, {}, &tables.goldWithFewMachines},
      {-990, 0, {{0, -960}}, &tables.goldWithFewMachines},
      {-990, 4, {{0, -5}}, &tables.goldWithFewMachines},
      {-990, 5, {{0, -5}}, &tables.byRank[2]},
  };
  for (const auto& [record, inBag, placed, table] : cases) {
    SaveManager::saveDataGeneral->ReachHeightRecord = record;
    SaveManager::saveDataBag->warpMachineCount = inBag;
    SaveManager::saveDataGroundOther->warpMachinePosList = placed;
    EXPECT_EQ(&tables.For({BoxRank::Gold, -5}), table) << record << " " << inBag;
    // Silver boxes keep their own table, whatever the player has.
    EXPECT_EQ(&tables.For({BoxRank::Silver, -5}), &tables.byRank[1]);
  }
}

TEST_F(BoxesTest, ATableThatCouldRollForEverIsRejected) {
  // The four fives add up to the stated 20, so a wrong total is not what gets the table rejected.
  const auto table =
      DataValue::Parse(R"({"percent": [0, 5, 5, 0, 0, 5, 0, 0, 5], "valueSum": 20})", "table");
  // The braces matter: with parentheses this statement would declare a new variable called table
  // instead of building an object from it.
  EXPECT_THROW(percentCalcSOBox{table}, DataError);
  // The same table is accepted when the second argument is true.
  EXPECT_NO_THROW(percentCalcSOBox(table, true));
}

TEST_F(BoxesTest, OpensInBatchesAndQuittingLosesNoUnopenedBox) {
  EnterWithBoxes(10);
  Random::ScriptInts({50});  // A case.
  OpenBox(0);
  // The whole batch of six has left the bag by now, 10 - 6 = 4, though only one box is open.
  EXPECT_EQ(GeneralBagTreasureBox::GetBoxCount(), 4);
  EXPECT_EQ(GeneralBagGimloCase::GetContentsSum(), 1);
  EXPECT_EQ(Text("box_open/box_0/reward/name"), "Gimlo Case");
  EXPECT_TRUE(Hidden("menus/back"));
  Tap("box_open/box_0");
  TapWhenReady("case_window/close");
  Wait(0.4f);
  for (int slot = 1; slot < 6; ++slot) OpenBox(slot);
  TapWhenReady("box_open/next");
  Wait(0.8f);

  // The second batch holds the last four boxes, with row -3 in slot 0 and row 0 in slot 3, so slot
  // 1 is the box from row -2.
  OpenBox(1);
  Tap("box_open/box_3");  // Still opening when the game is quit.
  Restart();
  // Only the box from row -2 is gone. The one still opening counts as unopened and comes back with
  // the other two.
  const std::vector<StorageBoxInfo> left{
      {BoxRank::Blown, 0}, {BoxRank::Blown, -1}, {BoxRank::Blown, -3}};
  EXPECT_EQ(SaveManager::saveDataBag->BoxInfoList, left);
}

TEST_F(BoxesTest, TheBigChestOpensEveryBoxAtOnce) {
  EnterWithBoxes(24);
  EXPECT_TRUE(Hidden("big_chest/tap_area")) << "24 boxes open in batches";
  LeaveBuilding();
  // The 25th box brings the big chest.
  GeneralBagTreasureBox::AddBox(BoxRank::Blown, -24);
  EnterBuilding(sites::kBoxOpen);
  Tap("big_chest/tap_area");
  WaitUntil([&] { return CanTap("menus/back"); });
  EXPECT_EQ(GeneralBagTreasureBox::GetBoxCount(), 0);
  // The row can match the whole purse because the player came in without coins.
  EXPECT_EQ(Text("result/row[0]/count"), "×" + std::to_string(GeneralBagCoin::GetCoinCount()));
  EXPECT_GT(GeneralBagGimloCase::GetContentsSum(), 0);
  LeaveBuilding();
  EXPECT_TRUE(Hidden("box_open_building/big_chest"));
}

}  // namespace
}  // namespace game
