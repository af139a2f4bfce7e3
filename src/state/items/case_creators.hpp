#pragma once

#include <optional>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/util/array_2d.hpp"
#include "state/items/item_fwd.hpp"

// Random cases. Every grid is one piece, joined by edges, and lies in the middle of its case. An
// open count that the case cannot hold is brought into range.

namespace game {

/// A hand-made grid for the player's first gimlo cases.
struct firstGimloCaseGrid {
  BoolGrid gridStats;

  /// All the designer's grids.
  static const std::vector<firstGimloCaseGrid>& All();

  /// The grid, mirrored left to right one time in two.
  BoolGrid GetGrids() const;
};

class GimloCaseCreater {
 public:
  /// Larger and denser cases cost more energy.
  static GimloCasePtr CreateGimloCase(int openCount,
                                      std::optional<EnchantStats> bonusEnchantStats = {},
                                      bool tutorialGimloCase = false);

  static BoolGrid CreateTutorialGrid();
  static BoolGrid CreateGrid(int openCount);
  static BoolGrid CreateGridMirror(int openCount);

  /// From 0 for scattered cells towards 1 for a large solid block.
  static float GridDenseValue(const BoolGrid& grid);
};

class OreTreeCaseCreator {
 public:
  static OreTreeCasePtr CreateOreTreeCase(int openGridCount);

  static BoolGrid CreateGrid(int openCount);
  /// For even counts.
  static BoolGrid CreateGridMirror(int openCount);
};

}  // namespace game
