/*
 * Checks the pure geometry of placing ore shapes, with no game running: where a dropped shape
 * lands, which cells it covers when mirrored and how it is held over the finger.
 */
#include <gtest/gtest.h>

#include "core/data/ore/ore_data.hpp"
#include "menu/placing/piece_carrier.hpp"
#include "menu/placing/placing_grid.hpp"

namespace game {
namespace {

// The point is the middle of the shape's bottom edge, measured from the board's centre. With 7
// cells of 123 the board reaches 430.5 each way, so x = 61.5 is 4 cells from the left; less half
// of length 3 that is 2.5, which goes to 2. For x = 184.5 it is 3.5, which goes to 4. A start of
// -1 is returned as it is, not pulled onto the board.
TEST(PlacingGridTest, ADroppedShapeSnapsToTheNearestCellAndHalvesGoToTheEvenOne) {
  struct Case {
    PlacingGrid grid;
    int length;
    Vec2 point;
    Cell start;
  };
  for (const Case& c :
       {Case{{6, 123}, 2, {-246, -369}, {0, 0}}, Case{{7, 123}, 3, {0, -184.5f}, {2, 2}},
        Case{{7, 123}, 3, {61.5f, -123}, {2, 2}}, Case{{7, 123}, 3, {184.5f, 0}, {4, 4}},
        Case{{7, 123}, 3, {-400, -560}, {-1, -1}}, Case{{5, 150}, 3, {0, -225}, {1, 1}}}) {
    EXPECT_EQ(c.grid.StartCell(c.length, c.point), c.start) << c.point.x << ", " << c.point.y;
  }
}

TEST(PlacingGridTest, AShapeIsMirroredWithinItsOwnSquare) {
  BoolGrid hook(3, 3);
  hook(0, 0) = hook(0, 1) = hook(1, 0) = true;
  const OreShapeInfo shape(hook);
  EXPECT_EQ(shape.CoveredCells({4, 1}, false), (std::vector<Cell>{{4, 1}, {4, 2}, {5, 1}}));
  // Column x becomes 2 - x within the square of three, so offset 0 lands at 4 + 2 = 6. The cells
  // keep their order, which the vector comparison relies on.
  EXPECT_EQ(shape.CoveredCells({4, 1}, true), (std::vector<Cell>{{6, 1}, {6, 2}, {5, 1}}));
}

TEST(PlacingGridTest, AHeldShapeRidesCentredOverTheFingerWhateverPartOfItsSquareItFills) {
  constexpr float kCell = PlacingGrid::kOreCellSize;
  BoolGrid hook(3, 3);
  hook(0, 0) = hook(0, 1) = hook(1, 0) = true;
  BoolGrid high(3, 3);
  high(1, 1) = high(1, 2) = true;
  BoolGrid full(3, 3);
  for (int y = 0; y < 3; ++y) full(1, y) = true;
  struct Case {
    BoolGrid cells;
    bool reverse;
    Vec2 hold;
  };
  // The hook fills two columns of three, so its middle is half a cell left of the square's and the
  // hold makes up for that. The high shape leaves the bottom row empty and is lowered by one cell.
  for (const Case& c : {Case{hook, false, {kCell / 2, 0}}, Case{hook, true, {-kCell / 2, 0}},
                        Case{high, false, {0, -kCell}}, Case{full, true, {0, 0}}}) {
    EXPECT_EQ(ShapeHold(OreShapeInfo(c.cells), c.reverse), c.hold) << c.reverse;
  }
}

}  // namespace

}  // namespace game
