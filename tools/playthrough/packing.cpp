/*
 * Lays ores on a case by a depth-first search with a bound and a limit on tries. Possible
 * placements are worked out once and filed under the lowest cell that they cover. The search then
 * settles the lowest free cell, either with one of its placements or by leaving it empty, so no
 * layout comes up in two orders. Sets of cells are 64-bit masks, so a grid may have 64 cells at
 * most.
 */
#include "packing.hpp"

#include <bit>

#include "core/data/ore/ore_data.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {
namespace {

/// How many layouts are tried: a person's patience, not a solver's.
constexpr int kMostTries = 400;

/// One bit for each cell of the case.
using Mask = uint64_t;

// Bits run along the rows: in a grid 8 wide, cell (3, 2) is bit 3 + 8 * 2 = 19.
Mask BitOf(const BoolGrid& grid, Cell cell) { return Mask{1} << (cell.x + grid.Width() * cell.y); }

/// Nothing when a part of the ore would lie outside the open cells.
std::optional<Mask> Covered(const BoolGrid& openCells, const Placement& placement) {
  const OreShapeInfo& shape = placement.ore->shapeInfo;
  const Cell start = placement.middle - Cell(shape.shapeLength() / 2);
  Mask mask = 0;
  for (Cell cell : shape.CoveredCells(start, placement.mirrored)) {
    if (!openCells.Holds(cell, true)) return std::nullopt;
    mask |= BitOf(openCells, cell);
  }
  return mask;
}

/// Fills the case cell by cell, with the densest ores first, and backs out of dead ends.
class Packer {
 public:
  Packer(const BoolGrid& openCells, const OreWorth& worthOf) {
    Mask open = 0;
    for (Cell cell : openCells.Cells()) open |= openCells[cell] ? BitOf(openCells, cell) : 0;
    for (const OreData* ore : OreDataList::Entity().list) {
      // Read later by `DataID`, so the list has to follow the IDs from 0, and ores that are out of
      // stock need an entry too.
      stock_.push_back(GeneralBagOre::GetOreCount(ore));
      if (stock_.back() > 0 && worthOf(*ore) > 0) AddMoves(openCells, ore, worthOf(*ore));
    }
    for (auto& moves : movesByFirstCell_)
      std::ranges::stable_sort(moves, std::greater(), &Move::density);
    Search(open);
  }

  Packing best;

 private:
  struct Move {
    Placement placement;
    Mask covered;
    float worth;
    float density;
  };

  void AddMoves(const BoolGrid& openCells, const OreData* ore, float worth) {
    const float density = worth / static_cast<float>(ore->shapeInfo.FillGridCount());
    bestDensity_ = std::max(bestDensity_, density);
    for (Cell middle : openCells.Cells()) {
      const auto plain = Covered(openCells, {ore, middle, false});
      const auto mirrored = Covered(openCells, {ore, middle, true});
      if (plain) MovesAt(*plain).push_back({{ore, middle, false}, *plain, worth, density});
      // A symmetrical shape can cover the same cells both ways, and is then filed once.
      if (mirrored && mirrored != plain) {
        MovesAt(*mirrored).push_back({{ore, middle, true}, *mirrored, worth, density});
      }
    }
  }

  std::vector<Move>& MovesAt(Mask cells) { return movesByFirstCell_[std::countr_zero(cells)]; }

  void Search(Mask free) {
    if (current_.worth > best.worth) best = current_;
    // The most that the free cells could still add: worth 10, 5 free cells and a best density of 2
    // give 20, and the branch is dropped unless that beats the best.
    const float bound = current_.worth + bestDensity_ * static_cast<float>(std::popcount(free));
    // An empty mask must not get past here: `countr_zero` would give 64, one beyond the last list.
    // Tries count the branches that end here; once over the limit, the remaining ones end at once.
    if (free == 0 || bound <= best.worth || tries_ > kMostTries) {
      ++tries_;
      return;
    }
    for (const Move& move : MovesAt(free)) {
      int& stock = stock_[move.placement.ore->DataID];
      if (stock == 0 || (move.covered & ~free) != 0) continue;
      // Restored from this copy, as subtracting the worth again could leave a rounding error.
      const float before = current_.worth;
      --stock;
      current_.worth += move.worth;
      current_.placements.push_back(move.placement);
      Search(free & ~move.covered);
      current_.placements.pop_back();
      current_.worth = before;
      ++stock;
    }
    // Clears the lowest set bit, as from 1100 to 1000, to try the layouts that leave this cell
    // empty.
    Search(free & (free - 1));
  }

  std::array<std::vector<Move>, 64> movesByFirstCell_;
  std::vector<int> stock_;
  Packing current_;
  float bestDensity_ = 0;
  int tries_ = 0;
};

}  // namespace

Packing Pack(const BoolGrid& openCells, const OreWorth& worthOf) {
  return Packer(openCells, worthOf).best;
}

}  // namespace game
