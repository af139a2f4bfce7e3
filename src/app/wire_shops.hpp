#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "base/smith/smith_scene.hpp"
#include "player/player_scene.hpp"

namespace game {

/// Builds the shops of the player's progress, and the depth ladder that opens some of them.
void BuildShops(const HomeBase& home, const PlayerScene& field, const SmithScene& smith,
                BuildingBase& amuletBuilding);

}  // namespace game
