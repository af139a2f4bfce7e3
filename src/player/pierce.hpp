#pragma once

#include "core/util/direction.hpp"
#include "player/stats/equip_info.hpp"

namespace game {

/// The pierce totem: a hit on plain earth may go on into the block behind it, and with the totem's
/// blessing into a third.
void TryPierce(const GroundBlockBase& struck, Direction dir, const AtkDamage& hit);

}  // namespace game
