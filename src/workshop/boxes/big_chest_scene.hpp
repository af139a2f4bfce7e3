#pragma once

#include "workshop/boxes/big_chest_menu.hpp"

namespace game {

/// The big chest's screen, which fills `page`. The caller gives its result window the building.
boxOpenBigChestMenu& BuildBigChest(Node& page);

}  // namespace game
