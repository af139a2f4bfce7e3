#pragma once

#include "core/game.hpp"

namespace game {

/// Builds the `SoundManager` and the `BGM`.
Node& BuildSound(Node& parent);

}  // namespace game
