#pragma once

#include "core/game.hpp"

namespace game {

class completeCreateMenu;

/// The hidden screen "result": the forging, the new gimlo's card and the re-roll window.
completeCreateMenu& BuildCreationResult(Node& maker);

}  // namespace game
