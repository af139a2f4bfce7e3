/*
 * Makes the random shapes of gimlo cases and ore tree cases. Growth opens cells one at a time
 * beside those already open, which keeps a shape in one piece. A free shape grows on the full
 * square, while a mirrored one grows in the left half and is then unfolded; both are moved to the
 * centre at the end. Gimlo cases also get a cost from their cell count and density, and can take a
 * shape from a data file for the tutorial.
 */
#include "state/items/case_creators.hpp"

#include <algorithm>

#include "core/data/table_fields.hpp"
#include "core/util/array_method.hpp"
#include "core/util/direction.hpp"
#include "core/util/grid_array_method.hpp"
#include "engine/base/run.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {
namespace {

constexpr int kGimloSide = GimloCaseInfo::CaseWidth;
constexpr int kTreeSide = OreTreeCaseInfo::CaseWidth;

/// A shape that grows from one cell by random steps.
class Growth {
 public:
  // The start is already the first open cell. From here on opened_ lists each true cell of grid_
  // exactly once, so its size is the number of open cells.
  Growth(int width, int height, Cell start) : grid_(width, height), opened_{start} {
    grid_[start] = true;
  }

  const BoolGrid& Grid() const { return grid_; }

  /// There must be a closed cell left.
  Cell OpenNeighbour() {
    while (true) {
      const Cell from = ArrayMethod::GetRandom(opened_);
      const Cell next = from + DirectionExt::ToV2Int(ArrayMethod::GetRandom(kDirections));
      // Turns down a cell that is already open as well as one outside the grid, then draws both
      // the cell and the direction again.
      if (!grid_.Holds(next, false)) continue;
      grid_[next] = true;
      opened_.push_back(next);
      return next;
    }
  }

  const BoolGrid& GrowTo(int openCount) {
    // The cap keeps OpenNeighbour from searching a full grid forever. A count of 1 or less leaves
    // just the start.
    const int target = std::min(openCount, grid_.Width() * grid_.Height());
    while (std::ssize(opened_) < target) OpenNeighbour();
    return grid_;
  }

 private:
  BoolGrid grid_;
  std::vector<Cell> opened_;
};

BoolGrid GrowFreely(int side, int openCount) {
  Growth growth(side, side, {Random::Int(0, side), Random::Int(0, side)});
  return GridArrayMethod::MoveArrayToCenter(growth.GrowTo(openCount));
}

/// The left half of a case, with its middle column if it has one, started at the mirror line.
Growth StartHalf(int side) {
  // A side of 5 gives columns 0 to 2 with the start in 2, and a side of 4 gives 0 and 1 with the
  // start in 1. Starting in the last column makes the two halves touch once unfolded.
  const int width = (side + 1) / 2;
  return Growth(width, side, {width - 1, Random::Int(0, side)});
}

BoolGrid Unfold(const BoolGrid& half) {
  const int side = half.Height();
  BoolGrid grid(side, side);
  // With a side of 5, column 1 is copied to column 3, and column 2 falls on itself.
  for (Cell cell : half.CellsOf(true)) grid[cell] = grid(side - 1 - cell.x, cell.y) = true;
  return GridArrayMethod::MoveArrayToCenter(grid);
}

// Density above the usual raises the cost twice as fast as density below it lowers it. For 12
// cells at 0.6 the sum is 0.91 + 1 + 2 = 3.91, so the cost is 4; at 0.2 it is 0.91 + 1 - 1 = 0.91,
// so 1.
int BaseCost(int openCount, float dense) {
  constexpr int kCheapestCount = 8;
  constexpr float kCostPerCell = 0.22727273f;
  constexpr float kUsualDense = 0.4f;
  constexpr int kMaxBaseCost = 6;
  const float denseWeight = dense > kUsualDense ? 10.f : 5.f;
  const float cost = static_cast<float>(openCount - kCheapestCount) * kCostPerCell + 1 +
                     (dense - kUsualDense) * denseWeight;
  return std::clamp(RoundToInt(cost), 1, kMaxBaseCost);
}

// Counts up to eight neighbours; a place outside the grid is not open.
int OpenCellsAround(const BoolGrid& grid, Cell cell) {
  int count = 0;
  for (const Direction dir : kDirections)
    count += grid.Holds(cell + DirectionExt::ToV2Int(dir), true);
  for (const DirectionDiagonal dir : kDiagonals)
    count += grid.Holds(cell + DirectionDiagonalExt::ToV2Int(dir), true);
  return count;
}

struct FirstGrids {
  FirstGrids() {
    const DataValue list =
        DataValue::Load("data/SingletonSO/FirstGimloCaseGrids.json")["firstGimloCaseGrids"];
    // CreateTutorialGrid picks one of these at random, so an empty list is rejected on loading.
    list.Require(list.Size() > 0, "needs a grid");
    for (const DataValue& rows : list.Items()) {
      grids.push_back({ReadBoolGrid(rows, kGimloSide)});
      rows.Require(grids.back().gridStats.Count(true) > 0, "needs an open cell");
    }
  }

  std::vector<firstGimloCaseGrid> grids;
};

}  // namespace

const std::vector<firstGimloCaseGrid>& firstGimloCaseGrid::All() {
  return RunLocal<FirstGrids>().grids;
}

BoolGrid firstGimloCaseGrid::GetGrids() const {
  // Half of the calls return the grid as stored and the other half its mirror image.
  if (Random::Int(0, 2) == 0) return gridStats;
  BoolGrid mirrored(kGimloSide, kGimloSide);
  for (Cell cell : gridStats.CellsOf(true)) mirrored(kGimloSide - 1 - cell.x, cell.y) = true;
  return mirrored;
}

GimloCasePtr GimloCaseCreater::CreateGimloCase(int openCount,
                                               std::optional<EnchantStats> bonusEnchantStats,
                                               bool tutorialGimloCase) {
  BoolGrid grid;
  if (tutorialGimloCase) {
    grid = CreateTutorialGrid();
  } else {
    // One case in three is mirrored.
    grid = Random::Int(0, 3) == 2 ? CreateGridMirror(openCount) : CreateGrid(openCount);
  }
  return std::make_shared<GimloCaseInfo>(grid, BaseCost(openCount, GridDenseValue(grid)),
                                         bonusEnchantStats);
}

BoolGrid GimloCaseCreater::CreateTutorialGrid() {
  return ArrayMethod::GetRandom(firstGimloCaseGrid::All()).GetGrids();
}

BoolGrid GimloCaseCreater::CreateGrid(int openCount) { return GrowFreely(kGimloSide, openCount); }

BoolGrid GimloCaseCreater::CreateGridMirror(int openCount) {
  constexpr int kMiddleColumn = kGimloSide / 2;
  // The clamp keeps the target within what the case can hold, so that the search below can meet
  // it.
  const int target = std::clamp(openCount, 1, kGimloSide * kGimloSide);
  // A cell beside the middle column counts twice, so a shape can overshoot and is then regrown.
  while (true) {
    Growth half = StartHalf(kGimloSide);
    // The start lies in the middle column and so counts once. From 4 with a target of 5, another
    // middle cell fits exactly, while a cell beside it makes 6 and the half is thrown away.
    int count = 1;
    while (count < target) count += half.OpenNeighbour().x == kMiddleColumn ? 1 : 2;
    if (count == target) return Unfold(half.Grid());
  }
}

float GimloCaseCreater::GridDenseValue(const BoolGrid& grid) {
  int neighbours = 0;
  int most = 0;
  for (Cell cell : grid.CellsOf(true)) {
    neighbours += OpenCellsAround(grid, cell);
    most += static_cast<int>(kDirections.size() + kDiagonals.size());
  }
  // A grid without open cells would otherwise divide by zero.
  if (most == 0) return 0;
  return static_cast<float>(neighbours * neighbours) / static_cast<float>(most * most);
}

OreTreeCasePtr OreTreeCaseCreator::CreateOreTreeCase(int openGridCount) {
  // Only an even count can be split between the halves: 7 / 2 would drop a cell. One in three of
  // the even ones is mirrored.
  const bool mirrored = openGridCount % 2 == 0 && Random::Int(0, 3) == 0;
  return std::make_shared<OreTreeCaseInfo>(mirrored ? CreateGridMirror(openGridCount)
                                                    : CreateGrid(openGridCount));
}

BoolGrid OreTreeCaseCreator::CreateGrid(int openCount) { return GrowFreely(kTreeSide, openCount); }

BoolGrid OreTreeCaseCreator::CreateGridMirror(int openCount) {
  // GrowTo returns a reference into the temporary Growth, which lives until Unfold has returned.
  // Keeping that reference in a variable would leave it dangling.
  return Unfold(StartHalf(kTreeSide).GrowTo(openCount / 2));
}

}  // namespace game
