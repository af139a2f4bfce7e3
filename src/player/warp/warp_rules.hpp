#pragma once

#include <string>
#include <vector>

#include "core/game.hpp"

namespace game {

/// Adds a machine to a list that runs from the shallowest to the deepest, after those of its row.
void InsertByDepth(std::vector<Cell>& machines, Cell cell);

/// An arrow and the number of rows from `row` to the nearest machine; empty without machines.
std::string NearestMachineText(const std::vector<Cell>& machines, int row);

/// Whether a warp brings the next ad nearer. None does on the last stretch before the ending.
bool CountsTowardAd(int fromRow, int toRow, bool endingSeen);

}  // namespace game
