#pragma once

#include <vector>

#include "core/game.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// A case for the ore tree: the ores laid on its open cells switch their blessings on.
class OreTreeCaseInfo : public IDataFavorite {
 public:
  static constexpr int CaseWidth = 6;
  static constexpr int CaseHeight = 6;

  /// One ore laid on the case.
  struct SetOreStats {
    /// The cell under the lower left corner of the ore's shape square.
    Cell leftDownPos;
    int oreDataID = 0;
    /// Mirrored left to right.
    bool reverse = false;
  };

  /// The open cells as x + CaseWidth x y, column by column.
  std::vector<int> gridNums;
  std::vector<SetOreStats> settedOreStatsList;
  /// Every open cell is covered.
  bool isFullSetted = false;
  bool isEquipped = false;
};

}  // namespace game
