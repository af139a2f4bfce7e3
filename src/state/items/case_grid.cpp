/*
 * Converts a square case grid to and from its saved cell numbers, and paints it as a small
 * chequered picture.
 */
#include "state/items/case_grid.hpp"

namespace game {

std::vector<int> OpenCellNumbers(const BoolGrid& grid) {
  std::vector<int> numbers;
  for (Cell cell : grid.CellsOf(true)) numbers.push_back(cell.x + grid.Width() * cell.y);
  return numbers;
}

BoolGrid GridOfCellNumbers(const std::vector<int>& numbers, int side) {
  BoolGrid grid(side, side);
  // Undoes x + side * y: with side 7, number 16 gives x = 2, y = 2. Each number must be below side
  // * side.
  for (const int number : numbers) grid(number % side, number / side) = true;
  return grid;
}

Pixels PaintCase(const BoolGrid& grid, const CasePalette& palette) {
  Pixels pixels(grid.Width(), grid.Height());
  pixels.Fill(palette.closed);
  for (Cell cell : grid.CellsOf(true)) {
    pixels.Set(cell.x, cell.y, (cell.x + cell.y) % 2 == 0 ? palette.openEven : palette.openOdd);
  }
  return pixels;
}

}  // namespace game
