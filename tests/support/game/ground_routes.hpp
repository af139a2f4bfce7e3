#pragma once

#include <functional>

#include "state/ground/block_type.hpp"
#include "support/game/game_driver.hpp"

// Finding the way through the current stage's saved ground, for a player who knows the map.

namespace game {

using CellTest = std::function<bool(Cell pos)>;

BlockType TypeAt(Cell pos);

/// Walks and digs the shortest way over `passable` cells onto a `wanted` one, which need not be
/// passable itself. Throws when there is no way.
void GoToNearest(GameDriver& driver, const CellTest& passable, const CellTest& wanted);

}  // namespace game
