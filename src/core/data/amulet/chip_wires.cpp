/*
 * Paints a chip's wires into a pixel mask, 16 pixels to a cell. For each tile or plug,
 * StepsToTiles picks the directions to join, and a WirePen draws the stroke in one fixed
 * orientation while its Set turns it to the real one. Strokes may run a little past the cell's
 * edge; the neighbour there is a tile of the same chip, so they stay on the mask.
 */
#include "core/data/amulet/chip_wires.hpp"

#include "core/util/direction.hpp"

namespace game {
namespace {

constexpr int kEdge = kChipCellPixels - 1;
constexpr int kPlugRim = 12;

/// Draws around one cell as if the neighbour at `step` lay up, or up and to the right.
class WirePen {
 public:
  WirePen(BoolGrid& wires, Cell cell, Cell step)
      : wires_(wires), origin_(cell * kChipCellPixels), step_(step) {}

  void TileContact() { Bar(kEdge); }

  // Covers 14 to 16, so the stroke crosses the corner even when the other tile has a side
  // neighbour and draws no diagonal back.
  void TileDiagonal() { Diagonal(kEdge - 1, 3); }

  void PlugWire(int length) {
    for (int y = kPlugRim; y < kPlugRim + length; ++y) {
      Set(7, y);
      Set(8, y);
    }
    Bar(kEdge + 1);
  }

  void PlugDiagonal() {
    constexpr int kStart = kPlugRim - 1;
    constexpr int kFork = kStart + 7;
    // The line runs from 11 to 17; the two pixels after it, (16, 18) and (18, 16), split its end
    // inside the neighbour.
    Diagonal(kStart, kFork - kStart);
    Set(kFork - 2, kFork);
    Set(kFork, kFork - 2);
  }

 private:
  void Bar(int y) {
    for (int x = 6; x <= 9; ++x) Set(x, y);
  }

  void Diagonal(int start, int steps) {
    for (int at = start; at < start + steps; ++at) {
      Set(at, at);
      Set(at - 1, at);
      Set(at, at - 1);
    }
  }

  void Set(int x, int y) {
    // A step along x swaps the axes, and a negative step mirrors. Bar(15) for step (-1, 0) lands
    // on x = 0, y = 6 to 9, and a coordinate of 16 becomes -1, still in the neighbour.
    if (step_.y == 0) std::swap(x, y);
    wires_[origin_ + Cell{step_.x < 0 ? kEdge - x : x, step_.y < 0 ? kEdge - y : y}] = true;
  }

  BoolGrid& wires_;
  Cell origin_;
  Cell step_;
};

// The steps from `cell` to the tiles at its sides or, when there are none, at its corners.
std::vector<Cell> StepsToTiles(const ChipGrid& chip, Cell cell) {
  std::vector<Cell> steps;
  const auto tryStep = [&](Cell step) {
    if (chip.Holds(cell + step, ChipStats::Tile)) steps.push_back(step);
  };
  for (const Direction side : kDirections) tryStep(DirectionExt::ToV2Int(side));
  if (!steps.empty()) return steps;
  for (const DirectionDiagonal corner : kDiagonals) tryStep(DirectionDiagonalExt::ToV2Int(corner));
  return steps;
}

bool IsDiagonal(Cell step) { return step.x != 0 && step.y != 0; }

BoolGrid NoWires(const ChipGrid& chip) {
  return {chip.Width() * kChipCellPixels, chip.Height() * kChipCellPixels};
}

}  // namespace

BoolGrid OreChipWires(const ChipGrid& chip) {
  BoolGrid wires = NoWires(chip);
  for (Cell tile : chip.CellsOf(ChipStats::Tile)) {
    for (Cell step : StepsToTiles(chip, tile)) {
      WirePen pen(wires, tile, step);
      IsDiagonal(step) ? pen.TileDiagonal() : pen.TileContact();
    }
  }
  for (Cell plug : chip.CellsOf(ChipStats::Plug)) {
    const std::vector<Cell> steps = StepsToTiles(chip, plug);
    if (steps.empty()) continue;
    // A plug touching several tiles gets a single wire, along the first step found.
    WirePen pen(wires, plug, steps.front());
    IsDiagonal(steps.front()) ? pen.PlugDiagonal() : pen.PlugWire(5);
  }
  return wires;
}

BoolGrid HelpChipWires(const ChipGrid& chip) {
  BoolGrid wires = NoWires(chip);
  for (Cell plug : chip.CellsOf(ChipStats::Plug)) {
    const std::vector<Cell> steps = StepsToTiles(chip, plug);
    if (!steps.empty() && !IsDiagonal(steps.front()))
      WirePen(wires, plug, steps.front()).PlugWire(6);
  }
  return wires;
}

}  // namespace game
