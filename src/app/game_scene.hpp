#pragma once

#include "core/game.hpp"

namespace game {

/// Builds the game's one scene under `root` and wires the tiers together.
void BuildGameScene(Node& root);

}  // namespace game
