/*
 * Declares the call that adds bomb and torch creators to a scene.
 */
#pragma once

#include "core/game.hpp"

namespace game {

void BuildBombsAndTorches(Node& parent);

}  // namespace game
