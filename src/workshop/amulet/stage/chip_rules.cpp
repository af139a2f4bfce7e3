/*
 * Decides where chips may lie and which come off, working on plain chip lists without touching the
 * stage. Fits and TakeOff first spread the list over a grid of tiles, plugs and covers, while
 * ChipAt walks the list itself and relies on its order.
 */
#include "workshop/amulet/stage/chip_rules.hpp"

#include <algorithm>

namespace game::AmuletMenu {
namespace {

constexpr int kSide = AmuletInfo::CaseLength;

/// What lies on each cell. Plug covers count as neither tiles nor plugs.
struct Occupancy {
  explicit Occupancy(const std::vector<Chip>& chips) {
    for (const Chip& chip : chips) {
      if (chip.IsPlugCover()) {
        covers[chip.PlugCoverPos()] = true;
        continue;
      }
      const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
      for (Cell cell : cells.tiles) tiles[cell] = true;
      for (Cell cell : cells.plugs) plugs[cell] = true;
    }
  }

  // Holds also fails for cells outside the grid, so the other two tests call this first and index
  // their grids only when it succeeds.
  bool TakesPlug(Cell cell) const { return tiles.Holds(cell, false); }
  bool TakesTile(Cell cell) const { return TakesPlug(cell) && !plugs[cell] && !covers[cell]; }
  bool TakesCover(Cell cell) const { return TakesPlug(cell) && plugs[cell] && !covers[cell]; }

  BoolGrid tiles = BoolGrid(kSide, kSide);
  BoolGrid plugs = BoolGrid(kSide, kSide);
  BoolGrid covers = BoolGrid(kSide, kSide);
};

}  // namespace

bool Fits(const std::vector<Chip>& chips, const Chip& chip) {
  const Occupancy taken(chips);
  if (chip.IsPlugCover()) return taken.TakesCover(chip.PlugCoverPos());
  const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
  // A chip of no cell would lie on the case where no finger could ever lift it off again.
  if (cells.tiles.empty() && cells.plugs.empty()) return false;
  // all_of is true for an empty list, so a chip with only plugs in the case passes the tile test.
  return std::ranges::all_of(cells.tiles, [&](Cell cell) { return taken.TakesTile(cell); }) &&
         std::ranges::all_of(cells.plugs, [&](Cell cell) { return taken.TakesPlug(cell); });
}

std::optional<Chip> ChipAt(const std::vector<Chip>& chips, Cell cell) {
  std::optional<Chip> latest;
  for (const Chip& chip : chips) {
    const AmuletInfo::ChipCells cells = chip.GetInCasePosList();
    if (std::ranges::count(cells.tiles, cell) + std::ranges::count(cells.plugs, cell) == 0)
      continue;
    if (chip.IsPlugCover()) return chip;
    // TrySetOre appends, so the last match is the newest. If A and then B share a plug's cell, B
    // is picked up.
    latest = chip;
  }
  return latest;
}

// The chip is taken by value, so a caller may pass an element of `chips` itself, which the erasing
// would overwrite.
std::vector<Chip> TakeOff(std::vector<Chip>& chips, Chip chip) {
  std::erase(chips, chip);
  std::vector<Chip> removed{chip};
  // Built after the erasure, so only the remaining plugs count. A cover over a plug that two chips
  // share stays when one of them goes. One pass is enough, since no cover rests on another.
  const Occupancy left(chips);
  std::erase_if(chips, [&](const Chip& other) {
    const bool stranded = other.IsPlugCover() && !left.plugs[other.PlugCoverPos()];
    if (stranded) removed.push_back(other);
    return stranded;
  });
  return removed;
}

}  // namespace game::AmuletMenu
