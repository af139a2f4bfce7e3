#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "player/player_scene.hpp"

namespace game {

/// Builds the tree with its menu and its unlock. The depth-reward sign, whose place it takes, must
/// have been built.
void BuildOreTree(const HomeBase& home, const PlayerScene& field);

}  // namespace game
