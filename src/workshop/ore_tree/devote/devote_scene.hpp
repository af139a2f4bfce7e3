#pragma once

#include "core/game.hpp"

namespace game {

class oreTreeLook;

/// The hidden sub-screen "devote".
void BuildDevoteScreen(Node& parent, oreTreeLook& look);

}  // namespace game
