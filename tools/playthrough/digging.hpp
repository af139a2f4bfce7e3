#pragma once

#include "routes.hpp"

// Outings: each starts on the surface and ends there, with the bag banked.
namespace game {

/// The deepest row reached on the current ground.
int DeepestRow();

/// Digs down as far as the rock and the seals allow, to `lowestRow` at most, and gathers what comes
/// into the light until the bag is full.
void DigDeeper(Bot& bot, int lowestRow);

/// Fills the bag with one kind of ore, from the rows that have been reached.
void Quarry(Bot& bot, int oreID);

/// Quarries each ore of the current ground that the player has never had.
void FindEveryOre(Bot& bot);

/// Follows `nextRoute` from the machine nearest to `row`, until it gives none or the bag is full.
void GoOut(Bot& bot, int row, const std::function<std::optional<Route>()>& nextRoute);

}  // namespace game
