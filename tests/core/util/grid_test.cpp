/*
 * Checks grid turns, centring, pictures, random shapes and rings against small grids written out
 * as lists of cells. Cells are (x, y) with y pointing up, which is what makes the expected turns
 * and rings clockwise.
 */
#include "core/util/circle_range_data.hpp"
#include "core/util/grid_array_method.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using GridTest = SceneTest;
using Cells = std::vector<Cell>;

BoolGrid GridOf(int width, int height, const Cells& cells) {
  BoolGrid grid(width, height);
  for (Cell cell : cells) grid[cell] = true;
  return grid;
}

TEST_F(GridTest, AQuarterTurnIsClockwiseAndSwapsTheSides) {
  const BoolGrid grid = GridOf(3, 2, {{0, 0}, {1, 1}});
  // In a grid 3 wide, (x, y) goes to (y, 2 - x): (0, 0) lands on (0, 2) and (1, 1) stays. Four
  // turns give the grid back, and a negative count turns nothing.
  EXPECT_EQ(Array2DMethod::RotateClockwise(grid, 1), GridOf(2, 3, {{0, 2}, {1, 1}}));
  EXPECT_EQ(Array2DMethod::RotateClockwise(grid, 4), grid);
  EXPECT_EQ(Array2DMethod::RotateClockwise(grid, -1), grid);
  EXPECT_THROW(grid(3, 0), std::out_of_range);
}

TEST_F(GridTest, CentringLeansToTheSideThatTheShapeCameFrom) {
  const auto centred = [](int side, const Cells& cells) {
    return GridArrayMethod::MoveArrayToCenter(GridOf(side, side, cells)).CellsOf(true);
  };
  EXPECT_EQ(centred(7, {{0, 0}, {1, 0}, {2, 0}}), (Cells{{2, 3}, {3, 3}, {4, 3}}));
  // An even side has no middle cell, so 2 and 3 are equally near. The cell came from the left and
  // the top, and so it gets x 2 and y 3.
  EXPECT_EQ(centred(6, {{0, 5}}), (Cells{{2, 3}}));
  EXPECT_EQ(centred(6, {}), Cells{});
}

TEST_F(GridTest, APictureOfAShapeFillsItsParentsWidthAndIsCentred) {
  const BoolGrid grid = GridOf(7, 7, {{4, 6}, {6, 6}});
  EXPECT_EQ(GridArrayMethod::GetBorderPos(grid), (GridArrayMethod::Border{4, 6, 6, 6}));
  // The shape spans columns 4 to 6, so a width of 300 gives cells of 100 centred at -100, 0 and
  // 100. The empty middle column gets no child.
  Node& parent = Scene::Root().AddChild().SetSize({300, 300});
  const Node& picture = GridArrayMethod::GetGridImage(grid, Sprite::White(), parent);
  ASSERT_EQ(picture.ChildCount(), 2);
  EXPECT_EQ(picture.Child(0).Position(), Vec2(-100, 0));
  EXPECT_EQ(picture.Child(1).Position(), Vec2(100, 0));
  EXPECT_EQ(picture.Child(1).Size(), Vec2(100, 100));
}

TEST_F(GridTest, ARandomShapeGrowsByEdgesAndEndsWhenTheGridIsFull) {
  // From (0, 1): left is outside, up is free, then right of the new cell.
  Random::ScriptInts({0, 1, 0, 3, 0, 0, 1, 1});
  // The first two draws are the starting cell. Each later pair picks a cell already in the shape
  // and a direction; a step outside the grid adds nothing and is drawn again.
  EXPECT_EQ(GridArrayMethod::GetRandomGridArray(3, 3, 3).CellsOf(true),
            (Cells{{0, 1}, {0, 2}, {1, 2}}));
  // 99 cells cannot fit, so growth must stop at the 6 there are rather than draw forever.
  EXPECT_EQ(GridArrayMethod::GetRandomGridArray(2, 3, 99).Count(true), 6);
}

TEST_F(GridTest, RingsRunClockwiseFromTheTopAndOutliveLaterRequests) {
  // This result is read after a much larger ring was requested, so later requests must not
  // invalidate it.
  const auto two = CircleRangeData::GetRangePos(2);
  EXPECT_EQ(CircleRangeData::GetRangePos(40).size(), 160u);
  EXPECT_EQ(Cells(two.begin(), two.end()),
            (Cells{{0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}}));
  EXPECT_EQ(CircleRangeData::GetRangePos(0).size(), 1u);
  EXPECT_TRUE(CircleRangeData::GetRangePos(-1).empty());
}

}  // namespace
}  // namespace game
