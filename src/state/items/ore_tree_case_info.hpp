#pragma once

#include <string>
#include <vector>

#include "core/game.hpp"
#include "core/util/array_2d.hpp"
#include "state/items/cached.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class Sprite;
}

namespace game {

class OreBlessData;
class OreData;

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

    Cell LeftDownPos() const { return leftDownPos; }
    bool Reverse() const { return reverse; }
    const game::OreData* OreData() const;
    /// The cells of the case that the ore covers.
    std::vector<Cell> CoveredCells() const;

    bool operator==(const SetOreStats&) const = default;
  };

  OreTreeCaseInfo() = default;
  explicit OreTreeCaseInfo(const BoolGrid& grid);

  static int ConvertGridPosToNum(int x, int y) { return x + CaseWidth * y; }
  static Cell ConvertNumToGridPos(int num) { return {num % CaseWidth, num / CaseWidth}; }

  /// The open cells as x + CaseWidth x y, column by column.
  std::vector<int> gridNums;
  std::vector<SetOreStats> settedOreStatsList;
  /// Every open cell is covered.
  bool isFullSetted = false;
  bool isEquipped = false;

  const BoolGrid& GridIsOpenArray2D() const;
  bool GetGridIsOpen(Cell cell) const { return GridIsOpenArray2D()[cell]; }
  bool GetGridIsOpen(int x, int y) const { return GetGridIsOpen({x, y}); }
  int OpenedGridCount() const { return static_cast<int>(gridNums.size()); }

  /// Does not test the place: the ore must lie on open cells that no other ore covers.
  void SetOre(Cell leftDownPos, const OreData* oreData, bool reverse);
  void RemoveOre(Cell leftDownPos, const OreData* oreData, bool reverse);
  /// Call it after changing `settedOreStatsList` directly.
  void CaseContentsChanged();
  void JudgeIfFullSetted();
  bool IsFullSetted() const { return isFullSetted; }

  bool HaveAnyOre() const { return !settedOreStatsList.empty(); }
  /// Each kind of ore once, in the order in which they were first laid.
  std::vector<const OreData*> GetSettedOreList() const;
  std::vector<const OreBlessData*> GetSettedBlessList() const;
  bool JudgeBlessIsActive(const OreBlessData* blessData) const;
  /// What the blessings of its ores act on, as rich text for a label with the ore icon sheet.
  std::string GetOreTargetStr(bool haveUnderLine) const;

  /// A picture of one pixel to a cell, with the laid ores in their colours.
  const Sprite& CaseSprite() const;

  /// The index in the bag; -1 when it is not there.
  int InListIndex() const;
  /// Whether a preset holds it. `mysetIndex` gets the first that does, or -1.
  bool IsSetInMyset(int* mysetIndex = nullptr) const;

 private:
  Cached<BoolGrid> gridIsOpen2D_;
  Cached<Sprite> caseSprite_;
};

}  // namespace game
