#pragma once

#include "ground/grid/ground_blocks.hpp"

namespace game {

/// The one table from block type to builder.
BlockTemplates MakeBlockTemplates();

}  // namespace game
