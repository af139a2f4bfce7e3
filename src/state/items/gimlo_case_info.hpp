#pragma once

#include <vector>

#include "core/data/enchant_stats.hpp"
#include "core/game.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// The mould in which the smith makes a gimlo: a grid whose open cells are filled with ores.
class GimloCaseInfo : public IDataFavorite {
 public:
  static constexpr int CaseWidth = 7;
  static constexpr int CaseHeight = 7;

  /// The base of the gimlo's energy cost, 1 to 6.
  int baseCost = 0;
  /// The open cells as x + CaseWidth x y, column by column.
  std::vector<int> gridNums;
  /// The bonus enchant and the cell that carries it; both mean nothing without hasBEn.
  EnchantStats bEnSts;
  bool hasBEn = false;
  Cell bEnGrid;
};

}  // namespace game
