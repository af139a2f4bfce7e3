#pragma once

#include "core/data/ranks.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// A ghost that follows the player through the ruin.
class GhostInfo {
 public:
  GhostInfo() = default;
  explicit GhostInfo(GhostRank rank) : rank(rank) {}

  GhostRank rank = GhostRank::Zero;
};

}  // namespace game
