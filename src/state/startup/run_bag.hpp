#pragma once

#include <vector>

#include "state/items/storage_box_info.hpp"

namespace game {

/// What the player carries in the ground and has not banked yet.
struct RunBag {
  int coins = 0;
  /// One ore id for each ore, in the order they were picked up.
  std::vector<int> oreIDs;
  std::vector<StorageBoxInfo> boxes;
  int ruinCoins = 0;
  int brokenRuinCoins = 0;
};

}  // namespace game
