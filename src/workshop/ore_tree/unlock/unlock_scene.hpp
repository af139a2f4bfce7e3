#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "player/player_scene.hpp"

namespace game {

class building_OreTree;

/// The scene in which `tree` takes the place of the depth-reward sign.
void BuildOreTreeUnlock(const HomeBase& home, const PlayerScene& field, Node& sign,
                        building_OreTree& tree);

}  // namespace game
