/*
 * Checks the cell grids of gimlo cases and tree cases: their random shapes, the cost and price
 * that follow from a shape, how cells are saved and drawn, and when a tree case counts as full.
 * Random shapes are judged by a flood fill, while tests that need one exact outcome script the
 * random numbers before the case is created.
 */
#include <gmock/gmock.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/util/direction.hpp"
#include "engine/render/texture.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/item_samples.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using samples::Grid;
using samples::Ore;
using testing::ElementsAre;
using CaseTest = SceneTest;

// Flood fill over side neighbours. Holds turns down cells outside the grid as well as closed ones,
// and the cell is closed before the recursion, which is what makes it end.
void ClearPiece(BoolGrid& grid, Cell cell) {
  if (!grid.Holds(cell, true)) return;
  grid[cell] = false;
  for (Direction dir : kDirections) ClearPiece(grid, cell + DirectionExt::ToV2Int(dir));
}

// Takes a copy, because the fill empties the grid. The count is asserted first, so front() has a
// cell to return; anything still open after the fill belongs to a second piece.
void ExpectOnePieceOf(BoolGrid grid, int count) {
  ASSERT_EQ(grid.Count(true), count);
  ClearPiece(grid, grid.CellsOf(true).front());
  EXPECT_EQ(grid.Count(true), 0) << "in a grid of " << count;
}

void ExpectMirroredPieceOf(const BoolGrid& grid, int count) {
  ExpectOnePieceOf(grid, count);
  for (Cell cell : grid.CellsOf(true))
    EXPECT_TRUE(grid(grid.Width() - 1 - cell.x, cell.y)) << "in a grid of " << count;
}

TEST_F(CaseTest, RandomGridsAreOnePieceOfTheSizeAsked) {
  for (int count = 1; count <= 49; ++count) {
    ExpectOnePieceOf(GimloCaseCreater::CreateGrid(count), count);
    ExpectMirroredPieceOf(GimloCaseCreater::CreateGridMirror(count), count);
  }
  for (int count = 1; count <= 36; ++count) {
    ExpectOnePieceOf(OreTreeCaseCreator::CreateOreTreeCase(count)->GridIsOpenArray2D(), count);
    // This grid is 6 wide and has no middle column, so a mirrored shape needs an even count. The
    // gimlo grid is 7 wide, and its middle column can take the odd cell.
    if (count % 2 == 0) ExpectMirroredPieceOf(OreTreeCaseCreator::CreateGridMirror(count), count);
  }
  // A request for more cells than the grid has is cut to the full grid, 7 x 7 or 6 x 6.
  ExpectOnePieceOf(GimloCaseCreater::CreateGridMirror(60), 49);
  ExpectOnePieceOf(OreTreeCaseCreator::CreateGrid(60), 36);
  for (const firstGimloCaseGrid& first : firstGimloCaseGrid::All())
    ExpectOnePieceOf(first.GetGrids(), 8);
}

TEST_F(CaseTest, DensityAndSizeSetTheCostAndThePrice) {
  const BoolGrid block = Grid(7, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  // The density is the squared share of open cells among the eight around each open cell. In the
  // block each cell has 3 of 8, and 0.375 squared is 0.140625. The full grid has 312 of 392, which
  // gives 0.6335.
  EXPECT_EQ(GimloCaseCreater::GridDenseValue(block), 0.140625f);
  EXPECT_NEAR(GimloCaseCreater::GridDenseValue(BoolGrid(7, 7, true)), 0.6335f, 1e-4f);
  EXPECT_EQ(GimloCaseCreater::CreateGimloCase(4)->baseCost, 1);
  EXPECT_EQ(GimloCaseCreater::CreateGimloCase(49)->baseCost, 6);
  // The first hand-made grid has a density of (34 / 64)^2: 14 x 0.227 + 1 - 0.589 rounds to 4.
  Random::ScriptInts({0, 0});
  EXPECT_EQ(GimloCaseCreater::CreateGimloCase(22, {}, true)->baseCost, 4);

  EXPECT_EQ(GimloCaseInfo(Grid(7, {{3, 3}}), 1).SmithPrice(), 1);
  const float plain = static_cast<float>(GimloCaseInfo(BoolGrid(7, 7, true), 6).SmithPrice());
  // One enchant level adds a fifth to the price. The tolerance leaves room for the rounding of
  // both prices.
  EXPECT_NEAR(GimloCaseInfo(BoolGrid(7, 7, true), 6, EnchantStats(0, 1)).SmithPrice(), plain * 1.2f,
              1.5f);
}

TEST_F(CaseTest, AGimloCaseSavesItsCellsByColumnAndMarksAnOpenOneWithItsEnchant) {
  const BoolGrid grid = Grid(7, {{1, 0}, {0, 2}, {1, 1}});
  // The enchant's cell is drawn until an open one comes up: (6, 6) is closed, so the second pair,
  // (0, 2), is taken.
  Random::ScriptInts({6, 6, 0, 2});
  const GimloCaseInfo gimloCase(grid, 1, EnchantStats(4, 2));
  // A cell is saved as 7 * y + x, and the cells are listed column by column: (0, 2) is 14, then
  // (1, 0) is 1 and (1, 1) is 8.
  EXPECT_THAT(gimloCase.gridNums, ElementsAre(14, 1, 8));
  EXPECT_EQ(gimloCase.GridIsOpenArray2D(), grid);
  EXPECT_EQ(gimloCase.bEnGrid, Cell(0, 2));
  const Pixels picture = gimloCase.CaseGridSprite().GetTexture().Read();
  EXPECT_EQ(picture.Get(0, 2).ToHex(), "BF4FFF");
  EXPECT_EQ(picture.Get(1, 1).ToHex(), "6692CA");
  EXPECT_EQ(picture.Get(2, 0).ToHex(), "203E65");
}

TEST_F(CaseTest, ATreeCaseIsFullOnlyWhileEveryOpenCellIsCovered) {
  const OreData* copper = Ore(1);
  const OreData* amber = Ore(2);
  // The shape fills row 1 of its own array, which is why the ores below are set at y = -1 to land
  // on row 0.
  ASSERT_THAT(copper->shapeInfo.ShapeArray2D().CellsOf(true), ElementsAre(Cell(0, 1), Cell(1, 1)));
  const OreTreeCasePtr treeCase =
      samples::TreeCase({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}});
  EXPECT_EQ(treeCase->GetOreTargetStr(false), Localize("DataList", "NoTarget"));

  treeCase->SetOre({0, -1}, copper, false);
  treeCase->SetOre({3, -1}, amber, false);
  EXPECT_FALSE(treeCase->IsFullSetted());
  const Sprite before = treeCase->CaseSprite();
  // Covers (1, 0) a second time and closes the last gap at (2, 0). Overlap does no harm, since
  // only uncovered open cells matter.
  treeCase->SetOre({1, -1}, copper, true);
  EXPECT_TRUE(treeCase->IsFullSetted());
  EXPECT_NE(treeCase->CaseSprite(), before);
  EXPECT_EQ(treeCase->CaseSprite().GetTexture().Read().Get(3, 0).ToHex(), copper->oreColor.ToHex());
  // Copper lies in the case twice, but its bless is listed once.
  EXPECT_THAT(treeCase->GetSettedBlessList(),
              ElementsAre(OreBlessDataList::Get(1), OreBlessDataList::Get(2)));
  EXPECT_THAT(treeCase->GetOreTargetStr(false), testing::HasSubstr("</nobr> <nobr><sprite=2>"));

  treeCase->RemoveOre({3, -1}, amber, true);
  // After the call with true the bless still counts as active; it ends with the call that passes
  // false.
  EXPECT_TRUE(treeCase->JudgeBlessIsActive(OreBlessDataList::Get(2)));
  treeCase->RemoveOre({3, -1}, amber, false);
  EXPECT_FALSE(treeCase->JudgeBlessIsActive(OreBlessDataList::Get(2)));
  EXPECT_FALSE(treeCase->IsFullSetted());
}

}  // namespace
}  // namespace game
