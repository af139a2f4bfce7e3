#include <deque>
#include <map>
#include <numeric>

#include "engine/audio/audio.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using Wanted = std::function<bool(Cell)>;

BlockType TypeAt(Cell cell) { return BlockCell::GetInfoBlocktype(GroundBlocks::InfoAt(cell)); }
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

class FirstRun : public GameTest {
 protected:
  /// Takes the shortest way over `passable` cells to a `wanted` one, by the arrows.
  void GoToNearest(const Wanted& wanted, const Wanted& passable) {
    std::deque<std::pair<Cell, std::vector<Direction>>> ways{{PlayerCell(), {}}};
    std::map<std::pair<int, int>, bool> seen;
    for (; !ways.empty(); ways.pop_front()) {
      for (const Direction dir : kDirections) {
        auto [cell, steps] = ways.front();
        cell += DirectionExt::ToV2Int(dir);
        steps.push_back(dir);
        if (!GroundGrid::InArea(cell) || std::exchange(seen[{cell.x, cell.y}], true)) continue;
        if (wanted(cell)) {
          for (const Direction step : steps) Go(step, 1);
          return;
        }
        if (passable(cell)) ways.emplace_back(cell, steps);
      }
    }
    throw std::runtime_error("There is no way to such a cell");
  }
};

TEST_F(FirstRun, ANewPlayerDigsOverfillsTheBagBanksItAndFindsItAllAfterARestart) {
  StartGame();
  Wait(1);
  DismissNotices();
  WaitUntil([] { return Audio::PlayCount("effects/landing") == 1; });
  Wait(1);

  EXPECT_FALSE(IsLit({0, -5}));
  DigDown(4);
  EXPECT_TRUE(IsLit({0, -5}));

  const groundBagUI& bag = groundBagUI::Entity();
  GoToNearest([](Cell cell) { return cell == Cell(1, -8) && IsCrate(cell); }, IsDiggable);
  GoToNearest(IsUnlockedBox, IsDiggable);
  const Cell boxCell = PlayerCell();
  while (!bag.isOver()) GoToNearest(IsOre, IsDiggable);
  CollectDrops();
  EXPECT_EQ(Text("bag/count"), std::to_string(bag.itemCount()));
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::Bag));
  EXPECT_TRUE(TutorialManager::TutorialPlayed(TutorialName::UseEnergy));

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
  GoToNearest([](Cell cell) { return cell.y == 0; }, IsOpen);
  expectBanked();

  Restart();
  expectBanked();
  EXPECT_TRUE(CanTap("arrows/left"));
  EXPECT_TRUE(IsLit(boxCell));
  GoToNearest([&](Cell cell) { return cell == boxCell && IsOpen(cell); }, IsOpen);
}

}  // namespace
}  // namespace game
