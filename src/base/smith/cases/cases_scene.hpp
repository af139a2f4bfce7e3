#pragma once

#include "core/game.hpp"

namespace game {

class smithMenuBase;

/// The sub-menus "mold" and "cast", the two ways to make a gimlo case from ores.
smithMenuBase& BuildCreateCase(Node& page);
smithMenuBase& BuildOreToCase(Node& page);

}  // namespace game
