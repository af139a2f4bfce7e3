#pragma once

#include "core/game.hpp"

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

}  // namespace game
