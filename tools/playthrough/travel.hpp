#pragma once

#include "bot.hpp"

namespace game {

/// From the surface, takes the warp machine nearest above `row`, unless walking is as quick.
void WarpToward(Bot& bot, int row);

/// Walks or warps to the surface, which banks the bag. Far from every machine, it puts one down.
void GoHome(Bot& bot);

/// Whether the work at `row` has left the last machine so far behind that a new one is worth it.
bool WantsMachineFor(int row);

}  // namespace game
