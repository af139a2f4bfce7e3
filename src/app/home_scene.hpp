#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "player/player_scene.hpp"

namespace game {

/// Builds the street with every building and its menu.
HomeBase BuildHome(const StageLayers& layers, const PlayerScene& field);

}  // namespace game
