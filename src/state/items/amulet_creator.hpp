#pragma once

#include "state/items/item_fwd.hpp"

namespace game {

class OreData;

/// Makes the amulet inside a statue. Its other materials and its bonus are drawn from what the
/// player has met so far.
class AmuletCreator {
 public:
  /// A gold statue's amulet has the most stat tiles and three effect tiles. The amulet is not put
  /// in the bag.
  static AmuletPtr CreateAmuletInfo(const OreData* baseOreData, bool isGold);
};

}  // namespace game
