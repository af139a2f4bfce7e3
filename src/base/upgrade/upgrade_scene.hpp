#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "player/player_scene.hpp"

namespace game {

/// The upgrade shop, which `amuletBuilding` replaces when its last offer is bought.
void BuildUpgrade(const HomeBase& home, const PlayerScene& field, BuildingBase& amuletBuilding);

}  // namespace game
