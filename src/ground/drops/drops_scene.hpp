#pragma once

#include "core/game.hpp"

namespace game {

void BuildDrops(Node& parent);

}  // namespace game
