#pragma once

#include "bot.hpp"

// The errands that make the player stronger for good. Each does nothing when it has nothing to do.
namespace game {

void ClaimDepthRewards(Bot& bot);
/// Puts every free end orb into attack.
void BindEndOrbs(Bot& bot);
/// The cheapest first, and at last the amulet workshop. Money for the smith is kept back.
void BuyUpgrades(Bot& bot);
/// One, when none is left and the walk to the work has grown long.
void BuyWarpMachine(Bot& bot);

}  // namespace game
