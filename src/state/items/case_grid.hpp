#pragma once

#include <vector>

#include "core/util/array_2d.hpp"
#include "engine/render/pixels.hpp"

// What gimlo cases and ore tree cases share: a square grid, saved as the numbers of its open cells.

namespace game {

/// x + width x y of each open cell, column by column.
std::vector<int> OpenCellNumbers(const BoolGrid& grid);
BoolGrid GridOfCellNumbers(const std::vector<int>& numbers, int side);

struct CasePalette {
  Color closed;
  /// Open cells are chequered.
  Color openEven;
  Color openOdd;
};

/// One pixel to a cell.
Pixels PaintCase(const BoolGrid& grid, const CasePalette& palette);

}  // namespace game
