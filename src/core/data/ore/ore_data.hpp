#pragma once

#include <string>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/util/array_2d.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class OreAmuletData;

/// The cells that an ore covers on the grid of a case: a square of any side, in which cell (x, y)
/// has x to the right and y upwards.
class OreShapeInfo {
 public:
  /// The side of the shapes that the tables ship with, for which slots and cards are sized.
  static constexpr int kUsualLength = 3;

  explicit OreShapeInfo(BoolGrid shape) : shapeArray_(std::move(shape)) {}

  int shapeLength() const { return shapeArray_.Width(); }
  /// False outside the shape's grid.
  bool AccessShape(int x, int y) const { return shapeArray_.Holds({x, y}, true); }
  const BoolGrid& ShapeArray2D() const { return shapeArray_; }
  int FillGridCount() const { return shapeArray_.Count(true); }
  /// The cells of a grid under the shape when its cell (0, 0) lies on `start`, column by column of
  /// the shape. A mirrored shape is turned over within its own square.
  std::vector<Cell> CoveredCells(Cell start, bool reverse) const;
  /// Drawn once: the colour of the first call holds for the run.
  Sprite GetShapeSprite(Color color) const;

 private:
  BoolGrid shapeArray_;
  mutable Sprite shapeSprite_;
};

/// One kind of ore.
class OreData final : public Data {
 public:
  using OreType = game::OreType;
  using OreShapeInfo = game::OreShapeInfo;

  /// The ores from this `DataID` on are found in the ruin.
  static constexpr int kFirstRuinID = 26;

  explicit OreData(const DataValue& record);

  std::string Loc_TableLabel() const override { return "Data_Ore"; }

  const OreAmuletData* ThisAmuletData() const;
  /// "20~55" for a metal, "20" for a gem.
  std::string GetAtkText() const;
  /// The small picture of the shape, in the ore's colour.
  Sprite shapeSprite() const { return shapeInfo.GetShapeSprite(oreColor); }
  /// One of the group's enchants, at a level drawn by the smith's chances.
  EnchantStats GetRandomEnchant() const;
  /// The depths in metres, from x to y, at which the ore is found.
  Cell ProduceHeight() const;

  Sprite oreSprite;
  Color oreColor;
  OreType oreType;
  int orePrice;
  int AtkBase;
  /// The most that a lucky roll adds to `AtkBase`; 0 for a gem.
  int AtkPlus;
  OreShapeInfo shapeInfo;
  /// The shape as a piece on a case, covering its whole square.
  Sprite shapeSpriteRich;
  /// The ore as it shows inside a block.
  Sprite veinSprite;
  const OreGroupData* oreGroup;
};

class OreDataList final : public OreIndexedList<OreDataList, OreData> {
 public:
  static constexpr auto kAssetName = "OreDataList";

  explicit OreDataList(const DataValue& table);

  /// Counted from 0 in list order, without the placeholder.
  const OreData* GetMetalOre(int index) const { return metalDatas.at(index); }
  const OreData* GetGemOre(int index) const { return gemDatas.at(index); }

  /// Rejects a table that does not have the ores' records in the ores' order.
  void RequireParallel(const DataValue& table) const;

  std::vector<const OreData*> metalDatas;
  std::vector<const OreData*> gemDatas;
};

}  // namespace game
