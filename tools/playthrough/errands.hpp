#pragma once

#include "bot.hpp"

namespace game {

/// The round of the street between two outings. Buildings with nothing to offer are passed by.
void RunErrands(Bot& bot);

}  // namespace game
