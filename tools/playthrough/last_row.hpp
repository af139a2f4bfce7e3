#pragma once

#include "bot.hpp"

namespace game {

/// Digs to the bottom of the normal ground, forges what its locks ask for, opens them, and sits
/// through the ending.
void PlayToEnding(Bot& bot);

}  // namespace game
