#pragma once

#include "bot.hpp"

namespace game {

/// Moves to the ruin, or has one of that rank made, and digs down to its reward room.
void ClearRuin(Bot& bot, int rank);

}  // namespace game
