#pragma once

#include <limits>

#include "bot.hpp"

namespace game {

using CellTest = std::function<bool(Cell)>;

/// The cells from beside the player to the goal.
struct Route {
  std::vector<Cell> cells;
  float seconds = 0;
};

/// The quickest way, walking and digging, to any cell that is a goal. Nothing when there is none
/// within `limit` seconds.
std::optional<Route> FindRoute(const CellTest& isGoal,
                               float limit = std::numeric_limits<float>::max());

/// False when it broke off: `giveUp` came true before a dig, or a block could not be broken.
bool Follow(Bot& bot, const Route& route, const std::function<bool()>& giveUp = {});

/// Keeps trying, and throws when there is no way.
void GoTo(Bot& bot, const CellTest& isGoal);

}  // namespace game
