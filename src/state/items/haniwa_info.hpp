#pragma once

#include "core/data/enchant_stats.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// A haniwa companion, put together from a head and a body.
class HaniwaInfo : public IDataFavorite {
 public:
  static constexpr int kSlotCount = 2;

  int baseLv = 0;
  /// Levels added by enhancement.
  int plusLv = 0;
  int headID = 0;
  int bodyID = 0;
  /// The slot it is equipped in, or -1.
  int equipStats = -1;
  /// The bonus enchant; it means nothing without hasBEn.
  EnchantStats bEn;
  bool hasBEn = false;
  /// How often the coin smith has changed the bonus enchant.
  int coinSmithCount = 0;
};

}  // namespace game
