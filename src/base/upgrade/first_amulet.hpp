#pragma once

#include "state/items/item_fwd.hpp"

// What the opening of the amulet workshop brings into the game.

namespace game {

AmuletPtr CreateStarterAmulet();

/// Writes a few amulet statues into both saved grounds, where the player has not looked yet.
void BuryAmuletStatues();

}  // namespace game
