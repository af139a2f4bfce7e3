#pragma once

#include <algorithm>
#include <vector>

#include "workshop/amulet/stage/chip_rules.hpp"

namespace game::AmuletMenu {

/// The cells under an amulet's chips. A cell that chips share is listed once for each of them.
struct StageCells {
  /// The chips of `poweredBefore` do not count as newly powered.
  StageCells(const AmuletInfo& amulet, const std::vector<Chip>& poweredBefore);

  bool Covered(Cell cell) const { return std::ranges::count(tileList, cell) > 0; }
  bool Plugged(Cell cell) const { return std::ranges::count(plugList, cell) > 0; }
  bool Powered(Cell cell) const { return std::ranges::count(electedTileList, cell) > 0; }
  bool NewlyPowered(Cell cell) const { return std::ranges::count(newElectedTileList, cell) > 0; }

  std::vector<Cell> tileList;
  std::vector<Cell> plugList;
  // Of the chips that have power.
  std::vector<Cell> electedTileList;
  std::vector<Cell> electedPlugList;
  // Of those that have just got it.
  std::vector<Cell> newElectedTileList;
  std::vector<Cell> newElectedPlugList;
};

/// Something on the chip screen that follows the state of the amulet.
class StageDisplayClass : public Component {
 public:
  enum class UpdateType { OnOpen, OnSetOre, OnRemoveOre, OnReset, OnPurify };

  virtual void InitSet() {}
  virtual void UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                             const StageCells& cells) = 0;
};

}  // namespace game::AmuletMenu
