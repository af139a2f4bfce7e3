#pragma once

#include "ground/grid/ground_blocks.hpp"

namespace game {

/// The one table from block type to builder.
BlockTemplates MakeBlockTemplates();

/// All that blocks call on when they are hit or break: particles, numbers, drops, bombs, torches.
void BuildBlockEffects(Node& ground);

}  // namespace game
