#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/base/event.hpp"
#include "state/items/storage_box_info.hpp"

namespace game {

/// What has left the bag but is not spent yet: an ore in the hand, on a grid or on a sell slot, the
/// unopened boxes of a batch. Every save of the bag asks for these and counts them as still in the
/// bag, so that quitting in the middle of a screen loses nothing. Play itself never sees them.
struct HeldItems {
  struct Ores {
    int oreID = 0;
    int count = 0;
  };

  /// A screen subscribes once, and adds whatever it holds at the moment it is asked.
  static inline StaticEvent<HeldItems&> OnCountListener;

  std::vector<Ores> ores;
  /// They follow the boxes of the bag, in this order.
  std::vector<StorageBoxInfo> boxes;

  void AddOre(int oreID, int count = 1) { ores.push_back({oreID, count}); }
};

}  // namespace game
