#pragma once

#include <utility>
#include <vector>

#include "core/data/amulet/chip_wires.hpp"
#include "core/data/singleton_asset.hpp"
#include "engine/render/sprite.hpp"

// These draw a new picture on every call: ask the chip's record, which keeps its pictures.
namespace game {

/// Draws an ore's chip as it lies on an amulet.
class AmuletChipImgGenerator : public SingletonAsset<AmuletChipImgGenerator> {
 public:
  static constexpr auto kAssetName = "AmuletChipImgGenerator";
  static constexpr int UnitWidth = kChipCellPixels;
  static constexpr int WholeWidth = UnitWidth * kChipLength;
  static constexpr Color NormalColor = Color::Hex(0xa1a9b4);
  static constexpr Color PowerColor = Color::Hex(0xffd81c);

  explicit AmuletChipImgGenerator(const DataValue& table);

  /// The card without power and the card with it.
  std::pair<Sprite, Sprite> CreateCardSprites(const ChipGrid& chip, Color oreColor) const;

 private:
  Sprite CreateSprite(const ChipGrid& chip, Color oreColor, Color frameColor) const;

  BoolGrid haveTileFrame_;
  BoolGrid havePlug_;
  BoolGrid havePlug2_;
};

/// Draws an ore's chip for lists.
class AmuletMiniChipImgGenerator : public SingletonAsset<AmuletMiniChipImgGenerator> {
 public:
  static constexpr auto kAssetName = "AmuletMiniChipImgGenerator";
  static constexpr int UnitWidth = 10;
  static constexpr int WholeWidth = UnitWidth * kChipLength;

  explicit AmuletMiniChipImgGenerator(const DataValue& table);

  Sprite CreateCardSprite(const ChipGrid& chip, Color oreColor) const;

 private:
  Array2D<Color> plugTex_;
};

/// Draws a help chip in the colours of each stat.
class AmuletHelpChipImgGenerator : public SingletonAsset<AmuletHelpChipImgGenerator> {
 public:
  static constexpr auto kAssetName = "AmuletHelpChipImgGenerator";

  /// Both by `AmuletStat`.
  struct Cards {
    std::vector<Sprite> normal;
    std::vector<Sprite> power;
  };

  explicit AmuletHelpChipImgGenerator(const DataValue& table);

  Cards CreateCardSprites(const ChipGrid& chip, bool isPlugCover) const;

  /// By `AmuletStat`.
  std::vector<Color> tileCenterColors;
  std::vector<Color> tileOutColors;

 private:
  struct TileMasks {
    BoolGrid frame;
    BoolGrid center;
    BoolGrid out;
  };

  static TileMasks ReadTileMasks(const DataValue& rows);
  Sprite CreateSprite(const ChipGrid& chip, bool isPlugCover, int stat, Color frameColor) const;

  TileMasks tile_;
  TileMasks cover_;
  BoolGrid havePlug_;
  BoolGrid havePlug2_;
};

}  // namespace game
