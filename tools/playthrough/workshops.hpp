#pragma once

#include "bot.hpp"

namespace game {

/// Saves up for the workshop if need be, and gives the first amulet full power.
void PowerAmulet(Bot& bot);

/// Walks to where the ore tree sprouts, lays an ore on its case and raises that ore's blessing.
void GrowOreTree(Bot& bot);

}  // namespace game
