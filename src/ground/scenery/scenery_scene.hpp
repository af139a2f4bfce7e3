#pragma once

#include "core/game.hpp"

namespace game {

/// Everything around the grid: the sky, the horizon, what grows on the surface, the earth behind
/// the blocks and the rock beside them.
void BuildScenery(Node& world);

/// The sign and the tree at the left end of the surface; returns the node that holds both.
Node& BuildEasterEgg(Node& parent);

}  // namespace game
