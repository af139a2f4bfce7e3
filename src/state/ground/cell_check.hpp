#pragma once

#include "state/ground/ground_array.hpp"

namespace game {

struct SaveLimits;

/// Throws a DataError for a cell whose type is unknown, or whose data or place points outside a
/// table or the ground.
void CheckCells(const GroundArray<Cell>& ground, const SaveLimits& limits);

}  // namespace game
