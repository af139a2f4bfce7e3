#pragma once

#include "state/items/item_fwd.hpp"
#include "support/game/game_driver.hpp"

namespace game {

/// Gives a save that has found every ore the rest of what the tree asks for.
void EarnOreTree();

/// Puts a case into the bag whose open cells are the block from `from` to `to`, both included.
OreTreeCasePtr AddTreeCase(Cell from, Cell to);

/// From the tree's hub to the grid of the newest case.
void OpenNewestTreeCase(GameDriver& driver);

}  // namespace game
