#pragma once

#include "app/load_assets.hpp"
#include "core/game.hpp"
#include "engine/host/window_host.hpp"

namespace game {

/// The player's window and data folder.
inline const WindowOptions kGameWindow{.title = "Claydelver",
                                       .dataName = "claydelver",
                                       .iconSprite = "app/icon",
                                       .prepare = PrepareGame};

/// Builds the game's one scene under `root` and wires the tiers together.
void BuildGameScene(Node& root);

}  // namespace game
