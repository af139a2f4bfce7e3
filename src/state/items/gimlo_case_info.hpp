#pragma once

#include <optional>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/game.hpp"
#include "core/util/array_2d.hpp"
#include "state/items/cached.hpp"
#include "state/items/data_favorite.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class Sprite;
}

namespace game {

/// The mould in which the smith makes a gimlo: a grid whose open cells are filled with ores.
class GimloCaseInfo : public IDataFavorite {
 public:
  static constexpr int CaseWidth = 7;
  static constexpr int CaseHeight = 7;

  GimloCaseInfo() = default;
  /// A bonus enchant is put on a random open cell.
  GimloCaseInfo(const BoolGrid& grid, int cost, std::optional<EnchantStats> bonusEnchant = {});

  static int ConvertGridPosToNum(int x, int y) { return x + CaseWidth * y; }
  static Cell ConvertNumToGridPos(int num) { return {num % CaseWidth, num / CaseWidth}; }

  /// The base of the gimlo's energy cost, 1 to 6.
  int baseCost = 0;
  /// The open cells as x + CaseWidth x y, column by column.
  std::vector<int> gridNums;
  /// The bonus enchant and the cell that carries it; both mean nothing without hasBEn.
  EnchantStats bEnSts;
  bool hasBEn = false;
  Cell bEnGrid;

  const BoolGrid& GridIsOpenArray2D() const;
  bool GetGridIsOpen(Cell cell) const { return GridIsOpenArray2D()[cell]; }
  bool GetGridIsOpen(int x, int y) const { return GetGridIsOpen({x, y}); }
  int OpenGridCount() const { return static_cast<int>(gridNums.size()); }
  bool HasBonusEnchant() const { return hasBEn; }

  /// The coins that making a gimlo in this case costs.
  int SmithPrice() const;
  /// A picture of one pixel to a cell, kept until `OnDestroyAction`.
  const Sprite& CaseGridSprite() const;
  void OnDestroyAction() { caseGridSprite_.Clear(); }

 private:
  Cached<BoolGrid> gridIsOpen2D_;
  Cached<Sprite> caseGridSprite_;
  mutable int smithPrice_ = 0;
};

}  // namespace game
