#pragma once

#include "state/startup/game_manager.hpp"

namespace game {

/// False in the stopped scene, which holds the developer panel and nothing of the game.
inline bool IsGamePlaying() { return GameManager::HasEntity(); }

}  // namespace game
