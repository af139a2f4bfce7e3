#pragma once

#include "core/game.hpp"
#include "core/util/direction.hpp"

namespace game {

/// Where the ghost at `index` of the line belongs, from a player who faces `facing`.
Vec2 GhostOffset(int index, Direction facing);

/// The same for the pet of a haniwa slot.
Vec2 PetOffset(int slotIndex, Direction facing);

/// Covers this frame's share of the way to `target` and turns `follower`, which is drawn facing
/// left, the way it goes. `rate` is the share for a whole second.
void Trail(Node& follower, Vec2 target, float rate);

}  // namespace game
