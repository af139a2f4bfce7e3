#pragma once

#include <vector>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"

namespace game {

/// The geometry of a square grid on which pieces are placed, centred on its node's origin.
struct PlacingGrid {
  /// The cells on which ore shapes lie; their pictures are drawn at this size.
  static constexpr float kOreCellSize = 123;

  int side = 0;
  float cellSize = kOreCellSize;

  Vec2 CellCentre(Cell cell) const;
  /// Where cell (0, 0) of a square shape lands when the middle of its bottom edge is let go at
  /// `point`. It may lie outside the grid.
  Cell StartCell(int shapeLength, Vec2 point) const;
};

/// The cells under a shape that starts at `start`, column by column of the shape. A mirrored shape
/// is turned over within its own square.
std::vector<Cell> CoveredCells(const BoolGrid& shape, Cell start, bool reverse);

}  // namespace game
