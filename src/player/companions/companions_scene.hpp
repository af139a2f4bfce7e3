#pragma once

#include "core/game.hpp"

namespace game {

struct PlayerScene;

/// Builds the ghosts and the pets that follow the player, and the amulet that it wears.
void BuildCompanions(Node& world, const PlayerScene& scene);

}  // namespace game
