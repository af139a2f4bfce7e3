#pragma once

#include <vector>

#include "core/game.hpp"

// The ores that a gimlo or an amulet is made of.

namespace game {

class OreData;

std::vector<int> OreIDsOf(const std::vector<const OreData*>& ores);
/// Opaque; an ore counts as often as it is listed.
Color MeanOreColor(const std::vector<int>& oreIDs);

}  // namespace game
