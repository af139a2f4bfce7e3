/*
 * Plays one long story from a new save through the screen: dig for boxes and ores, sell, forge and
 * reforge a gimlo, equip it, dig faster, then restart and compare. Later steps spend what earlier
 * ones earned, so their order is fixed. Figures such as coins, attack and ore counts are noted
 * along the way and checked against the state afterwards. Routes through the ground are found with
 * the cell tests at the top, as the layout is not assumed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "base/equip/equip_grid.hpp"
#include "base/smith/smith_level_info.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/util/enum_method.hpp"
#include "engine/time/clock.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "menu/placing/ore_board.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ground_routes.hpp"
#include "support/game/smith_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

Cell InfoAt(Cell pos) { return GroundBlocks::InfoAt(pos); }

bool IsSurface(Cell pos) { return pos.y == 0; }
bool IsTunnel(Cell pos) { return TypeAt(pos) == BlockType::Empty; }
// A locked box counts neither as a goal nor, through IsDiggable, as a way through.
bool IsBox(Cell pos) {
  return TypeAt(pos) == BlockType::TreasureBox && !TreasureBoxCell::GetInfoLocked(InfoAt(pos));
}
bool IsOre(Cell pos) {
  return TypeAt(pos) == BlockType::NormalBlock &&
         NormalBlockCell::GetInfoAttachment(InfoAt(pos)) == Attachment::Ore;
}
bool IsDiggable(Cell pos) {
  return pos.y < 0 && (IsTunnel(pos) || IsBox(pos) || TypeAt(pos) == BlockType::NormalBlock);
}

// Goes through the ores in a fixed order, so that counts taken before and after a restart can be
// compared entry by entry.
std::vector<int> OreCounts() {
  std::vector<int> counts;
  for (const OreData* ore : OreDataList::Entity().Real()) {
    counts.push_back(GeneralBagOre::GetOreCount(ore));
  }
  return counts;
}

/// A new player, who has only the screen to touch and reads every tutorial.
class FirstGimloTest : public GameTest {
 protected:
  /// Time enough for a screen to settle and for the tutorial that it brings.
  void Settle() {
    Wait(0.8f);
    DismissNotices();
  }

  void TapAndSettle(const Aim& aim) {
    TapWhenReady(aim);
    Settle();
  }

  void Visit(const BuildingSite& site) {
    WalkToColumn(site.column);
    TapAndSettle("arrows/enter");
  }

  void Leave() {
    LeaveBuilding();
    Settle();
  }

  void DigForABoxAndOres(int ores) {
    // A cell that has been dug no longer passes the test, so repeating the search leads to the
    // next ore. Drops are gathered before the way back, which uses finished tunnels alone.
    GoToNearest(*this, IsDiggable, IsBox);
    for (int i = 0; i < ores; ++i) GoToNearest(*this, IsDiggable, IsOre);
    CollectDrops();
    GoToNearest(*this, IsTunnel, IsSurface);
    Settle();
  }

  void OpenEveryBox() {
    // Read before the visit, because opening boxes lowers the count. The loop expects box numbers
    // to stay put while the others are opened.
    const int boxes = GeneralBagTreasureBox::GetBoxCount();
    Visit(sites::kBoxOpen);
    for (int i = 0; i < boxes; ++i) TapAndSettle(fmt::format("box_open/box_{}", i));
    Leave();
  }

  void SellCommonOre(int worth) {
    const OreData* ore = OreDataList::Entity().Real().front();
    Visit(sites::kOreShop);
    // Each tap adds one ore until their worth reaches the sum, rounding up: at a price of 5, a
    // worth of 12 takes three taps and brings 15. The price must be above zero or the loop would
    // not end, and the bag must hold that many ores.
    for (int sum = 0; sum < worth; sum += ore->orePrice) {
      Tap(fmt::format("ore_shop/ore_{}", ore->DataID));
    }
    Hold("ore_shop/sell", 1);
    Leave();
  }

  /// Lays ores wherever they fit, turning each over on the way.
  void FillTheCase() {
    const auto& board = Find<OreBoard>("place_ores/board");
    for (const OreData* ore : OreDataList::Entity().Real()) {
      for (Cell middle : board.cells.Cells()) {
        // Half of three cells below the middle is the bottom edge of a three-cell square, the
        // point by which the board looks for a place. The board is asked anew each time, so ores
        // already laid are taken into account.
        const Vec2 foot = board.grid.CellCentre(middle) - Vec2(0, 1.5f * board.grid.cellSize);
        if (GeneralBagOre::HaveEnoughOre(ore, 1) && board.FindPlace(ore, foot, true)) {
          PlaceOre(*this, ore->DataID, middle, true);
        }
      }
    }
  }

  void WaitForTheCard() {
    WaitUntil([this] { return Find<CustomButton>("result/take").Interactable(); });
    Settle();
  }

  /// Digs sideways into a block with nothing in it, on the first row of the ground.
  double SecondsToDigPlainGround() {
    // Both timings use the first row and a block equal to the bare base value, so nothing but the
    // equipment should make them differ. Drops are collected before the clock is read, to keep
    // that out of the time.
    GoToNearest(*this, IsDiggable, [](Cell pos) {
      return pos.y == -1 &&
             InfoAt(pos + Cell(1, 0)) == BlockCell::GetBlockValueBase(BlockType::NormalBlock);
    });
    CollectDrops();
    const double start = Clock::Now();
    Go(Direction::Right, 1);
    return Clock::Now() - start;
  }
};

TEST_F(FirstGimloTest, ANewPlayerDigsSellsForgesEquipsAndFindsItAllKept) {
  constexpr int kOresPerRun = 12;
  StartGame();
  WaitUntilShown("tutorial/advance");
  DismissNotices();
  WaitUntil([this] { return CanTap("arrows/down"); });
  DigDown(1);
  const double secondsWithStarter = SecondsToDigPlainGround();

  // Not every box holds a case.
  for (int runs = 0; GeneralBagGimloCase::GetContentsSum() == 0; ++runs) {
    // Gives up after five runs without a case, so bad luck cannot keep the loop going for good.
    ASSERT_LT(runs, 5);
    DigForABoxAndOres(kOresPerRun);
    ASSERT_GT(GeneralBagTreasureBox::GetBoxCount(), 0);
    OpenEveryBox();
  }

  // The first reforging costs twice the fee.
  const int cases = GeneralBagGimloCase::GetContentsSum();
  // One fee for forging and two for the first reforging: a price of 100 makes a bill of 300. The
  // newest case sets the price because slot_0 of the list, tapped below, shows the newest.
  const int bill = 3 * GeneralBagGimloCase::CaseBag().back()->SmithPrice();
  SellCommonOre(bill);
  const int coins = GeneralBagCoin::GetCoinCount();
  ASSERT_GE(coins, bill);

  Visit(sites::kSmith);
  for (const char* step : {"smith/open_maker", "item_list/slot_0"}) TapAndSettle(step);
  // Not TapAndSettle, since settling would dismiss the tutorial before the check that the finger
  // stays hidden behind it.
  TapWhenReady("choose_case/decide");
  WaitUntilShown("tutorial/advance");
  EXPECT_TRUE(Hidden("place_ores/drag_finger")) << "the guide waits while the card is read";
  Settle();
  EXPECT_TRUE(Shown("place_ores/drag_finger"));
  FillTheCase();
  EXPECT_TRUE(Find<OreBoard>("place_ores/board").Ores().at(0).reverse);
  EXPECT_TRUE(Shown("place_ores/full_set"));
  Tap("place_ores/create");
  WaitForTheCard();
  TapAndSettle("result/reforge");
  Tap("reforge_window/coins");
  WaitForTheCard();
  // Read after the reforging, so this is the final attack; it is compared with the equipped gimlo
  // after the restart.
  const std::string power = Text("card/attack/value");
  Tap("result/take");
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), coins - bill);
  Leave();

  Visit(sites::kEquip);
  EXPECT_TRUE(Shown("equip/finger"));
  for (const char* step : {"equip/sets/slot_0", "item_list/slot_0", "equip/action"}) {
    TapAndSettle(step);
  }
  Leave();
  DigDown(1);
  EXPECT_LT(SecondsToDigPlainGround(), secondsWithStarter);
  GoToNearest(*this, IsTunnel, IsSurface);
  Settle();

  const std::vector<int> ores = OreCounts();
  const int coinsAtTheEnd = GeneralBagCoin::GetCoinCount();
  // The player stands on the surface here, so this is the mouth of the dug tunnel. It has to be
  // open still after the restart.
  const Cell shaft = PlayerCell() + Cell(0, -1);
  Restart();
  EXPECT_EQ(std::to_string(EquipCell().Gimlo()->Atk), power);
  // The starter and the forged gimlo; the forging used up one case.
  EXPECT_EQ(GeneralBagGimlo::GetContentsSum(), 2);
  EXPECT_EQ(GeneralBagGimloCase::GetContentsSum(), cases - 1);
  EXPECT_EQ(GeneralBagCoin::GetCoinCount(), coinsAtTheEnd);
  EXPECT_EQ(OreCounts(), ores);
  EXPECT_GT(smithLevelInfo::CurrentLv() + smithLevelInfo::CurrentExp(), 0);
  EXPECT_TRUE(IsTunnel(shaft));
  using enum TutorialName;
  for (const TutorialName lesson :
       {Start, EnterBuilding, OreShop, GameFlowGoToSmith, GimloSmithSelectGimloCase,
        GimloSmithSetOre, GimloStatsDisplay, GameFlowEquip}) {
    EXPECT_TRUE(TutorialManager::TutorialPlayed(lesson)) << EnumMethod::Name(lesson);
  }
}

}  // namespace
}  // namespace game
