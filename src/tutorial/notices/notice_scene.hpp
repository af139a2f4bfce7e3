#pragma once

#include "core/game.hpp"

namespace game {

/// Builds the windows for discoveries, ore tree cases and amulets, each on a canvas of its own.
void BuildItemNotices(Node& root);

}  // namespace game
