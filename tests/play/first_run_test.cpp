/*
 * Plays a new game in one go, from the first landing to a restart, and compares the save with what
 * the bag held underground. Small predicates read the live ground by cell; GoToNearest takes one
 * for the cells it may pass through and one for the cell to reach. Each leg starts where the last
 * one ended, so the legs cannot be reordered.
 */
#include <numeric>

#include "engine/audio/audio.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ground_routes.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

bool IsOpen(Cell cell) { return TypeAt(cell) == BlockType::Empty; }
bool IsCrate(Cell cell) { return TypeAt(cell) == BlockType::Crate; }

bool IsUnlockedBox(Cell cell) {
  return TypeAt(cell) == BlockType::TreasureBox &&
         !TreasureBoxCell::GetInfoLocked(GroundBlocks::InfoAt(cell));
}

bool IsOre(Cell cell) {
  return TypeAt(cell) == BlockType::NormalBlock &&
         NormalBlockCell::GetInfoAttachment(GroundBlocks::InfoAt(cell)) == Attachment::Ore;
}

/// Below the surface, so that no way leads home by accident.
bool IsDiggable(Cell cell) {
  return cell.y < 0 && (IsOpen(cell) || TypeAt(cell) == BlockType::NormalBlock);
}

bool IsLit(Cell cell) {
  return StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(cell) == ShadowType::Light;
}

int OresOwned() {
  const std::vector<int>& counts = SaveManager::saveDataBag->OreCounts;
  return std::reduce(counts.begin(), counts.end());
}

using FirstRun = GameTest;

TEST_F(FirstRun, ANewPlayerDigsOverfillsTheBagBanksItAndFindsItAllAfterARestart) {
  StartGame();
  Wait(1);
  DismissNotices();
  WaitUntil([] { return Audio::PlayCount("effects/landing") == 1; });
  Wait(1);

  // Row -5 lies one below where four digs from the surface end, so it turns light by the player
  // coming near, not by being dug.
  EXPECT_FALSE(IsLit({0, -5}));
  DigDown(4);
  EXPECT_TRUE(IsLit({0, -5}));

  const groundBagUI& bag = groundBagUI::Entity();
  GoToNearest(*this, IsDiggable, [](Cell cell) { return cell == Cell(1, -8) && IsCrate(cell); });
  GoToNearest(*this, IsDiggable, IsUnlockedBox);
  const Cell boxCell = PlayerCell();
  while (!bag.isOver()) GoToNearest(*this, IsDiggable, IsOre);
  CollectDrops();
  EXPECT_EQ(Text("bag/count"), std::to_string(bag.itemCount()));
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::Bag));
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::UseEnergy));

  // Copied out before the climb, since the checks at the surface need to know what was in the bag
  // down here.
  const Haul haul = bag.Contents();
  const int coins = groundCoinUI::Entity().bagCoinValue();
  ASSERT_FALSE(haul.ores.empty());
  ASSERT_FALSE(haul.boxes.empty());
  EXPECT_GT(bag.itemCount(), std::ssize(haul.ores) + std::ssize(haul.boxes)) << "empty batteries";
  EXPECT_EQ(OresOwned(), 0);

  const auto expectBanked = [&] {
    EXPECT_EQ(OresOwned(), std::ssize(haul.ores));
    EXPECT_EQ(SaveManager::saveDataBag->BoxInfoList.size(), haul.boxes.size());
    EXPECT_EQ(SaveManager::saveDataBag->CoinCount, coins);
  };
  // IsDiggable refuses row 0, so the way home goes by IsOpen, through cells that are already
  // empty.
  GoToNearest(*this, IsOpen, [](Cell cell) { return cell.y == 0; });
  expectBanked();

  Restart();
  expectBanked();
  EXPECT_TRUE(CanTap("arrows/left"));
  EXPECT_TRUE(IsLit(boxCell));
  // The goal must be open as well, so a box that came back with the restart would leave nothing to
  // reach.
  GoToNearest(*this, IsOpen, [&](Cell cell) { return cell == boxCell && IsOpen(cell); });
}

}  // namespace
}  // namespace game
