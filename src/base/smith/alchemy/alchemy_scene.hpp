#pragma once

#include "core/game.hpp"

namespace game {

class smithMenuBase;

/// The sub-menu "alchemy".
smithMenuBase& BuildAlchemy(Node& page);

}  // namespace game
