#pragma once

#include <optional>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/data/ranks.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

// Things from the ruin, for a prepared save.

/// Puts a haniwa of level 10 into the bag.
HaniwaPtr GiveHaniwa(int head, int body, std::optional<EnchantStats> bonus = {});
void GiveArtifacts(ArtifactType type, int count, GhostRank rank = GhostRank::Zero, int level = 0);
void UseEveryEnchant();
void BuyEveryRuinUpgrade();

}  // namespace game
