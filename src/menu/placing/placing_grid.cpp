/*
 * Converts cells to points, and the point of a dropped shape to its nearest start cell.
 */
#include "menu/placing/placing_grid.hpp"

namespace game {

Vec2 PlacingGrid::CellCentre(Cell cell) const {
  const float first = cellSize * (1 - side) / 2;
  return Vec2(first, first) + Vec2(cell) * cellSize;
}

Cell PlacingGrid::StartCell(int shapeLength, Vec2 point) const {
  // For length 2 this is half a cell left of `point` and half a cell above it.
  const Vec2 firstCentre = point + Vec2(1 - shapeLength, 1) * (cellSize / 2);
  const Vec2 cells = (firstCentre - CellCentre({0, 0})) / cellSize;
  return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

}  // namespace game
