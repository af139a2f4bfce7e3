/*
 * Checks the rules for placing amulet chips on the case grid: where a drop lands, whether a chip
 * fits among those already there, which chip a touch picks up and what comes off with it. Chips
 * are plain values, so the tests build small layouts by hand and pass them to the rule functions.
 * The layouts use copper chips, with two tiles and two plugs, and covers of one cell.
 */
#include "workshop/amulet/stage/chip_rules.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "support/scene_test.hpp"
#include "support/table_edits.hpp"

namespace game::AmuletMenu {
namespace {

using enum Direction;
using ChipRules = SceneTest;

/// Upright, its tiles are the middle and the cell to the left, its plugs above and to the right.
Chip Copper(Cell middle, Direction turn = Up) { return {middle - Cell(1, 1), 1, true, turn}; }
// A chip is stored by the corner of its 3 by 3 area, hence the step of one cell back from the
// middle.
Chip Cover(Cell cell) { return {cell - Cell(1, 1), 3, false, Up}; }

TEST_F(ChipRules, ADropSnapsToTheNearestCellAndHalvesGoToTheEvenOne) {
  EXPECT_EQ(kCaseGrid.StartCell(kChipLength, {-150, -375}), Cell(0, 0));
  // A cell is 150 wide, so this drop lies half a cell past (0, 0) and goes back to 0. The next
  // lies one and a half cells along and goes on to 2.
  EXPECT_EQ(kCaseGrid.StartCell(kChipLength, {-75, -300}), Cell(0, 0));
  EXPECT_EQ(kCaseGrid.StartCell(kChipLength, {75, -150}), Cell(2, 2));
}

TEST_F(ChipRules, TilesNeedFreeCellsWhilePlugsShareAndCoversNeedAPlug) {
  // Copper's tiles take (1, 1) and (0, 1), its plugs (1, 2) and (2, 1). The cover sits on the
  // upper plug. Cells run from 0 to 4 each way.
  const std::vector<Chip> chips{Copper({1, 1}), Cover({1, 2})};
  const struct {
    const char* what;
    Chip chip;
    bool fits;
  } cases[] = {
      {"plug on plug", Copper({3, 1}, Down), true},
      {"plug on a covered plug", Copper({1, 3}, Down), true},
      {"empty row over the edge", Copper({3, 0}), true},
      {"plug over the edge", Copper({4, 3}), false},
      {"tile over the edge", Copper({0, 3}), false},
      {"far away", Copper({-40, 90}), false},
      {"tile on plug", Copper({3, 1}), false},
      {"tile on cover", Copper({2, 2}), false},
      {"plug on tile", Copper({1, 0}), false},
      {"cover on plug", Cover({2, 1}), true},
      {"cover on cover", Cover({1, 2}), false},
      {"cover on tile", Cover({1, 1}), false},
      {"cover on nothing", Cover({4, 4}), false},
      {"cover over the edge", Cover({5, 1}), false},
  };
  for (const auto& each : cases) EXPECT_EQ(Fits(chips, each.chip), each.fits) << each.what;
}

TEST_F(ChipRules, AChipOfNoCellFitsNowhere) {
  // Tiles and plugs come from two tables, so both must be emptied. Without any cell nothing could
  // clash, and the chip would seem to fit everywhere.
  UseEditedTable<OreDataList>({{"Copper", "shapeInfo", R"(["...", "...", "..."])"}});
  UseEditedTable<OreAmuletDataList>({{"Copper", "chipPlugArray", R"(["...", "...", "..."])"}});
  EXPECT_FALSE(Fits({}, Copper({2, 2})));
}

TEST_F(ChipRules, ACoverComesOffFirstAndFallsOffWithItsLastPlug) {
  const Chip first = Copper({1, 1});
  const Chip second = Copper({3, 1}, Down);
  // Both chips have a plug on (2, 1). The later one in the list is taken.
  EXPECT_EQ(ChipAt({first, second}, {2, 1}), second);
  std::vector<Chip> chips{first, Cover({2, 1}), Cover({1, 2}), second};
  EXPECT_EQ(ChipAt(chips, {2, 1}), Cover({2, 1}));
  EXPECT_EQ(ChipAt(chips, {4, 4}), std::nullopt);

  // TakeOff returns what was removed and leaves the rest in the list. The cover on (1, 2) loses
  // its only plug and goes too, while the one on (2, 1) still has the second chip's plug under it.
  EXPECT_EQ(TakeOff(chips, first), (std::vector{first, Cover({1, 2})}));
  EXPECT_EQ(chips, (std::vector{Cover({2, 1}), second}));
}

}  // namespace
}  // namespace game::AmuletMenu
