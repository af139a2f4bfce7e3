#pragma once

#include "state/startup/game_manager.hpp"

namespace game {

/// Adds the game manager, the presets and the error log. Call it before any other builder: the
/// components made after it find the saves loaded in their OnCreate. The caller connects the
/// manager's callbacks.
GameManager& BuildStartup(Node& root);

}  // namespace game
