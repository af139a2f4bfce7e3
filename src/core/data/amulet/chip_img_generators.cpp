/*
 * Draws chips as sprites in three styles. Each generator reads its masks or colours from a table
 * once, in its constructor; each drawing then starts from fresh pixels, places a picture per cell
 * at the cell's position times the cell width, and turns the result into a sprite. Where a style
 * has wires, they go on last, over the whole card.
 */
#include "core/data/amulet/chip_img_generators.hpp"

#include "core/data/pixel_art.hpp"
#include "core/data/table_fields.hpp"

namespace game {
namespace {

constexpr int kUnit = AmuletChipImgGenerator::UnitWidth;
constexpr int kWhole = AmuletChipImgGenerator::WholeWidth;
constexpr int kTileInset = 2;

// A cell's picture holds all its masks: "#" frame, "+" wire or outer band, "o" centre.
BoolGrid ReadMask(const DataValue& rows, char letter) {
  BoolGrid mask(kUnit, kUnit);
  // Every call reads the full picture and keeps one letter. A pixel holds a single letter, so
  // masks taken from the same picture never overlap.
  for (Cell pixel : ReadLetterGrid(rows, kUnit, ".#+o").CellsOf(letter)) mask[pixel] = true;
  return mask;
}

void PaintPlugs(Pixels& pixels, const ChipGrid& chip, const BoolGrid& frame, const BoolGrid& wire,
                Color frameColor) {
  for (Cell cell : chip.CellsOf(ChipStats::Plug)) {
    Stamp(pixels, frame, cell * kUnit, frameColor);
    Stamp(pixels, wire, cell * kUnit, Shaded(frameColor));
  }
}

}  // namespace

AmuletChipImgGenerator::AmuletChipImgGenerator(const DataValue& table)
    : haveTileFrame_(ReadMask(table["tileFrameTex"], '#')),
      havePlug_(ReadMask(table["plugTex"], '#')),
      havePlug2_(ReadMask(table["plugTex"], '+')) {}

std::pair<Sprite, Sprite> AmuletChipImgGenerator::CreateCardSprites(const ChipGrid& chip,
                                                                    Color oreColor) const {
  // The two cards differ only in frame colour, which also tints plugs and wires, so one can
  // replace the other when power changes.
  return {CreateSprite(chip, oreColor, NormalColor), CreateSprite(chip, oreColor, PowerColor)};
}

Sprite AmuletChipImgGenerator::CreateSprite(const ChipGrid& chip, Color oreColor,
                                            Color frameColor) const {
  Pixels pixels(kWhole, kWhole);
  for (Cell cell : chip.CellsOf(ChipStats::Tile)) {
    // The ore colour stays 2 pixels inside the cell on each side, and the frame is stamped over
    // it.
    PaintTile(pixels, cell * kUnit + kTileInset, kUnit - 2 * kTileInset, oreColor);
    Stamp(pixels, haveTileFrame_, cell * kUnit, frameColor);
  }
  PaintPlugs(pixels, chip, havePlug_, havePlug2_, frameColor);
  // This mask covers the whole card, hence the zero offset. It comes after the tiles and plugs so
  // that the wires stay visible across them.
  Stamp(pixels, OreChipWires(chip), {0, 0}, Shaded(frameColor));
  return ToSprite(std::move(pixels));
}

AmuletMiniChipImgGenerator::AmuletMiniChipImgGenerator(const DataValue& table)
    : plugTex_(UnitWidth, UnitWidth, kClear) {
  // The plug's colours come from the table and do not depend on the ore, so a finished colour
  // picture is kept here instead of masks.
  const Array2D<char> letters = ReadLetterGrid(table["plugTex"], UnitWidth, ".#+");
  for (Cell pixel : letters.CellsOf('#')) plugTex_[pixel] = table["frameColor"].ToColor();
  for (Cell pixel : letters.CellsOf('+')) plugTex_[pixel] = table["wireColor"].ToColor();
}

Sprite AmuletMiniChipImgGenerator::CreateCardSprite(const ChipGrid& chip, Color oreColor) const {
  Pixels pixels(WholeWidth, WholeWidth);
  for (Cell cell : chip.CellsOf(ChipStats::Tile))
    PaintTile(pixels, cell * UnitWidth, UnitWidth, oreColor);
  for (Cell cell : chip.CellsOf(ChipStats::Plug)) {
    for (Cell pixel : plugTex_.Cells()) {
      // Cell (2, 0) and pixel (3, 4) give (23, 4) on the 30 pixel card. The plug's clear pixels
      // are written too, but no tile lies under them, as a cell is either a tile or a plug.
      const Cell at = cell * UnitWidth + pixel;
      pixels.Set(at.x, at.y, plugTex_[pixel]);
    }
  }
  return ToSprite(std::move(pixels));
}

AmuletHelpChipImgGenerator::AmuletHelpChipImgGenerator(const DataValue& table)
    : tileCenterColors(
          ReadByEnum<AmuletStat>(table["tileCenterColors"], &DataValue::ToColor, kAmuletStatCount)),
      tileOutColors(
          ReadByEnum<AmuletStat>(table["tileOutColors"], &DataValue::ToColor, kAmuletStatCount)),
      tile_(ReadTileMasks(table["tileTex"])),
      cover_(ReadTileMasks(table["coverTileTex"])),
      havePlug_(ReadMask(table["plugTex"], '#')),
      havePlug2_(ReadMask(table["plugTex"], '+')) {}

AmuletHelpChipImgGenerator::TileMasks AmuletHelpChipImgGenerator::ReadTileMasks(
    const DataValue& rows) {
  return {.frame = ReadMask(rows, '#'), .center = ReadMask(rows, 'o'), .out = ReadMask(rows, '+')};
}

AmuletHelpChipImgGenerator::Cards AmuletHelpChipImgGenerator::CreateCardSprites(
    const ChipGrid& chip, bool isPlugCover) const {
  Cards cards;
  // The lists are filled in enum order because amuletHelpChipInfo uses the stat as an index. None
  // comes after the last stat counted, so it has no picture.
  for (int stat = 0; stat < kAmuletStatCount; ++stat) {
    cards.normal.push_back(
        CreateSprite(chip, isPlugCover, stat, AmuletChipImgGenerator::NormalColor));
    cards.power.push_back(
        CreateSprite(chip, isPlugCover, stat, AmuletChipImgGenerator::PowerColor));
  }
  return cards;
}

Sprite AmuletHelpChipImgGenerator::CreateSprite(const ChipGrid& chip, bool isPlugCover, int stat,
                                                Color frameColor) const {
  Pixels pixels(kWhole, kWhole);
  const TileMasks& masks = isPlugCover ? cover_ : tile_;
  for (Cell cell : chip.Cells()) {
    // A plain chip gets tiles here and its plugs further down. A cover chip gets a cover tile on
    // both kinds of cell, and no plugs or wires. With rows ".o.", ".#.", ".o.", this loop paints
    // one cell for a plain chip and three for a cover.
    if (chip[cell] == ChipStats::Empty || (chip[cell] == ChipStats::Plug && !isPlugCover)) continue;
    Stamp(pixels, masks.out, cell * kUnit, tileOutColors[stat]);
    Stamp(pixels, masks.center, cell * kUnit, tileCenterColors[stat]);
    Stamp(pixels, masks.frame, cell * kUnit, frameColor);
  }
  if (!isPlugCover) {
    PaintPlugs(pixels, chip, havePlug_, havePlug2_, frameColor);
    Stamp(pixels, HelpChipWires(chip), {0, 0}, Shaded(frameColor));
  }
  return ToSprite(std::move(pixels));
}

}  // namespace game
