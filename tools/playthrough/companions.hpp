#pragma once

#include "bot.hpp"

namespace game {

/// Identifies the artifacts, buys slots for what came of them, and fills the slots.
void TendCompanions(Bot& bot);

/// Catches ghosts and wakes artifacts with them until the player has a haniwa and a totem, then
/// takes both on an outing.
void DigWithCompanions(Bot& bot);

}  // namespace game
