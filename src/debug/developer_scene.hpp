#pragma once

#include "core/game.hpp"

namespace game {

/// Adds the developer panel and its tools to a scene that holds the game.
void BuildDeveloperTools(Node& root);

/// A scene without the game, for the tools that rewrite the save files behind its back.
void BuildStoppedScene(Node& root);

}  // namespace game
