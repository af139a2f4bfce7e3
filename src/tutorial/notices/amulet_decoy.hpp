#pragma once

#include "state/items/item_fwd.hpp"

namespace game {

/// What a cursed amulet poses as: the same materials and cells without the curse, and half of the
/// time with one of its effect tiles and an enchant that the player knows.
AmuletPtr MakeAmuletDecoy(const AmuletInfo& cursed);

}  // namespace game
