#pragma once

#include "core/game.hpp"

namespace game {

struct SaveLimits;

/// Throws a DataError for a cell whose type is unknown, or whose data points outside a table or
/// the ground.
void CheckCellInfo(Cell info, const SaveLimits& limits);

}  // namespace game
