#pragma once

#include "core/game.hpp"

namespace game::AmuletMenu {

class setOreMenu;

/// The hidden screen "bench", on which chips are set. It leaves its bottom left corner free for a
/// button that closes it.
setOreMenu& BuildSetOreScreen(Node& page);

}  // namespace game::AmuletMenu
