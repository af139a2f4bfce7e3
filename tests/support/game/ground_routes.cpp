/*
 * Finds a shortest way over the saved ground and has the driver walk it. The search finishes
 * before the first step, so it does not take in changes that the digging makes on the way.
 */
#include "support/game/ground_routes.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ground/grid/ground_blocks.hpp"
#include "state/ground/cell_info.hpp"

namespace game {
namespace {

// A breadth-first search: cells are visited in order of distance, so the first wanted one is among
// the nearest. If the start is wanted already, the way is empty.
std::vector<Direction> FindWay(Cell from, const CellTest& passable, const CellTest& wanted) {
  GroundArray<std::optional<Direction>> enteredBy;
  for (std::deque<Cell> open{from}; !open.empty(); open.pop_front()) {
    if (Cell at = open.front(); wanted(at)) {
      std::vector<Direction> way;
      // Steps back from the goal by undoing the direction by which each cell was entered, hence
      // the reversal afterwards. It stops at the start by comparing cells.
      for (; at != from; at -= DirectionExt::ToV2Int(way.back()))
        way.push_back(*enteredBy.Access(at));
      std::ranges::reverse(way);
      return way;
    }
    for (const Direction dir : kDirections) {
      const Cell next = open.front() + DirectionExt::ToV2Int(dir);
      if (!GroundGrid::InArea(next) || enteredBy.Access(next)) continue;
      // A wanted cell may be entered even if it is not passable, such as an ore to be dug.
      if (!passable(next) && !wanted(next)) continue;
      enteredBy.Access(next) = dir;
      open.push_back(next);
    }
  }
  throw std::runtime_error("There is no way");
}

}  // namespace

BlockType TypeAt(Cell pos) { return BlockCell::GetInfoBlocktype(GroundBlocks::InfoAt(pos)); }

void GoToNearest(GameDriver& driver, const CellTest& passable, const CellTest& wanted) {
  const std::vector<Direction> way = FindWay(GameDriver::PlayerCell(), passable, wanted);
  for (auto step = way.begin(); step != way.end();) {
    // Joins equal steps into one Go: down, down, left becomes two cells down and then one left.
    const auto turn = std::find_if(step, way.end(), [&](Direction dir) { return dir != *step; });
    driver.Go(*step, static_cast<int>(turn - step));
    step = turn;
  }
}

}  // namespace game
