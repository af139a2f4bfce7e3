/*
 * Draws shapes and amulet chips and reads single pixels back to compare them with the tables they
 * come from. The shapes are tested first as drawn and then as placed in a box on a canvas; the
 * chips follow with their wires, frames and covers. Tables are written from the top row down,
 * whereas y in pictures and grids counts from the bottom, so the last row of a table is found at y
 * = 0.
 */
#include "core/data/amulet/amulet_help_chip_info.hpp"
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_shape_sprite_creater.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "core/data/pixel_art.hpp"
#include "core/data/table_fields.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/texture.hpp"
#include "support/scene_test.hpp"
#include "support/ui_scene.hpp"

namespace game {
namespace {

using PicturesTest = SceneTest;

constexpr Color kOre{1, 0.5f, 0.05f, 1};  // Its lit and shaded forms leave 0..1.

/// One row of a picture: the ore's colour, dark, bright or nothing.
std::string Row(const Sprite& sprite, int y) {
  // Colours are compared as bytes, because the texture cannot hold parts above 1 or below 0. A
  // colour that is none of the four becomes '?' and so shows up in the failed comparison.
  const Pixels pixels = sprite.GetTexture().Read();
  std::string row;
  for (int x = 0; x < pixels.Width(); ++x) {
    const auto is = [&](Color color) { return pixels.Get(x, y).ToBytes() == color.ToBytes(); };
    row += is(kOre) ? 'o' : is(Shaded(kOre)) ? 'D' : is(Lit(kOre)) ? 'b' : is(kClear) ? '.' : '?';
  }
  return row;
}

// `rows` is a JSON array of strings and goes into the record as it is.
amuletHelpChipInfo Chip(const std::string& rows, bool cover = false) {
  return amuletHelpChipInfo(DataValue::Parse(
      fmt::format(R"({{"isPlugCover": {}, "chipStats": {}}})", cover, rows), "chip"));
}

TEST_F(PicturesTest, AShapesOutlineRunsAroundTheWholeShape) {
  const BoolGrid shape = ReadBoolGrid(DataValue::Parse(R"(["..#", "##.", "##."])", "shape"), 3);
  const Sprite sprite = OreShapeSpriteCreater::CreateShapeSprite(shape, kOre);
  // A cell is 10 pixels wide, so the two lower rows of the table form a block of 20 by 20: dark on
  // the outermost pixel, bright on the next.
  EXPECT_EQ(Row(sprite, 0), "DDDDDDDDDDDDDDDDDDDD..........");
  EXPECT_EQ(Row(sprite, 1), "DbbbbbbbbbbbbbbbbbbD..........");
  // The last pixel row of the bottom cells. The same block goes on above it, so no outline runs
  // through here.
  EXPECT_EQ(Row(sprite, 9), "DboooooooooooooooobD..........");
  // The middle of the top cell, which touches the block only at a corner and has an outline of its
  // own.
  EXPECT_EQ(Row(sprite, 25), "....................DboooooobD");
}

TEST_F(PicturesTest, AShapeOfAnySideIsDrawnInItsOwnSquare) {
  const auto draw = [](const char* rows) {
    return OreShapeSpriteCreater::CreateShapeSprite(ReadBoolGrid(DataValue::Parse(rows, "shape")),
                                                    kOre);
  };
  const Sprite two = draw(R"(["##", "#."])");
  // Two cells of 10 pixels; the picture is not widened to the usual three.
  EXPECT_EQ(two.GetTexture().Read().Width(), 20);
  EXPECT_EQ(Row(two, 19), "DDDDDDDDDDDDDDDDDDDD");
  EXPECT_EQ(Row(two, 0), "DDDDDDDDDD..........");
  const Sprite four = draw(R"(["...#", "....", "....", "#..."])");
  EXPECT_EQ(four.GetTexture().Read().Width(), 40);
  const std::string lone = "DboooooobD";
  const std::string clear(30, '.');
  // Row 5 runs through the bottom cells and row 35 through the top ones, so the two single cells
  // appear at opposite ends.
  EXPECT_EQ(Row(four, 5), lone + clear);
  EXPECT_EQ(Row(four, 35), clear + lone);
}

TEST_F(PicturesTest, AShapeSitsInTheMiddleOfItsBoxAtTheCellSizeOfTheUsualSide) {
  constexpr float kBox = 150;  // Three cells of 50.
  struct Case {
    const char* rows;
    // The expected side of one cell on the canvas.
    float cell;
    Vec2 coveredMiddle;  // In fractions of the shape's square.
  };
  // The first shape covers two of three columns, middle 1/3, and the top row, middle 5/6. The
  // third has a side of 4 but covers only 2 by 2 cells, so its cells stay at 50. The last one
  // spans all four, and 150 / 4 gives 37.5.
  for (const Case& c : {Case{R"(["##.", "...", "..."])", 50, {1 / 3.f, 5 / 6.f}},
                        Case{R"(["##", "#."])", 50, {0.5f, 0.5f}},
                        Case{R"(["#...", "##..", "....", "...."])", 50, {0.25f, 0.75f}},
                        Case{R"(["#...", "....", "....", "...#"])", 37.5f, {0.5f, 0.5f}}}) {
    const DataValue rows = DataValue::Parse(c.rows, "shape");
    const OreShapeInfo shape(ReadBoolGrid(rows));
    Image& image = kit::Picture(AddTestCanvas(), "shape", kit::Sized(kBox, kBox));
    // Taken before ShowShape, which may move the image to bring the covered part to this point.
    const Vec2 middle = image.GetNode().WorldPosition();
    ShowShape(image, shape, OreShapeSpriteCreater::CreateShapeSprite(shape.ShapeArray2D(), kOre));
    // Turned by 180 degrees the image is seen from behind, and the covered part must still lie in
    // the middle.
    for (const bool mirrored : {false, true}) {
      image.GetNode().SetTurn({0, mirrored ? 180.f : 0});
      const Rect rect = image.GetNode().LocalRect();
      const Vec2 covered = image.GetNode().ToWorld(rect.min + c.coveredMiddle * rect.Size());
      EXPECT_NEAR(covered.x, middle.x, 0.01f) << c.rows << (mirrored ? " mirrored" : "");
      EXPECT_NEAR(covered.y, middle.y, 0.01f) << c.rows;
      // The whole square is measured, empty cells included: 50 * 4 = 200 for the third shape, more
      // than the box.
      EXPECT_NEAR(image.GetNode().WorldRect().Size().x, c.cell * shape.shapeLength(), 0.01f)
          << c.rows;
    }
    image.GetNode().Destroy();
  }
}

TEST_F(PicturesTest, EachOresDrawnShapeCoversTheCellsOfItsTable) {
  for (const OreData* ore : OreDataList::Entity().Real()) {
    const Pixels pixels = ore->shapeSpriteRich.GetTexture().Read();
    const int pitch = pixels.Width() / ore->shapeInfo.shapeLength();
    for (Cell cell : ore->shapeInfo.ShapeArray2D().Cells()) {
      // The pixel in the middle of the cell: with a pitch of 10, cell 2 is read at 25. Empty cells
      // are read as well and have to be transparent.
      const Cell middle = cell * pitch + pitch / 2;
      EXPECT_EQ(pixels.Get(middle.x, middle.y).a > 0.5f, ore->shapeInfo.AccessShape(cell.x, cell.y))
          << ore->DataLabel << " at " << cell.x << ", " << cell.y;
    }
  }
}

TEST_F(PicturesTest, TilesAreWiredDiagonallyOnlyWhenNoneLiesBesideThem) {
  const auto wires = [](const char* rows) { return OreChipWires(Chip(rows).ChipStats2D()); };
  // A cell takes 16 pixels, so the border between the two bottom tiles runs between x = 15 and 16.
  // The wire crosses it by one pixel on each side, over the middle four of the rows 0 to 15.
  EXPECT_EQ(
      wires(R"(["...", "...", "##."])").CellsOf(true),
      (std::vector<Cell>{{15, 6}, {15, 7}, {15, 8}, {15, 9}, {16, 6}, {16, 7}, {16, 8}, {16, 9}}));
  const BoolGrid diagonal = wires(R"(["...", "#..", ".#."])");
  // The tiles meet at the corner (16, 16), and the wire crosses it from the upper left to the
  // lower right.
  EXPECT_TRUE(diagonal(14, 17) && diagonal(15, 16) && diagonal(16, 15) && diagonal(17, 14));
  // Two tiles meet at the same corner again, but each has a neighbour beside it, so the corner
  // stays free.
  EXPECT_FALSE(wires(R"(["#..", "#..", ".##"])")(15, 16));
}

TEST_F(PicturesTest, APlugIsWiredToItsFirstTileOnly) {
  const ChipGrid between = Chip(R"(["...", "#o.", ".#."])").ChipStats2D();
  const BoolGrid help = HelpChipWires(between);
  // The plug in the middle cell, 16 to 31 both ways, has a tile on its left and one below. The
  // pixels checked next lie around y = 16, towards the lower tile, and a count of 14 leaves no
  // room for a second wire of that size.
  EXPECT_EQ(help.Count(true), 2 * 6 + 2);
  EXPECT_TRUE(help(23, 19) && help(24, 14) && help(22, 15));
  EXPECT_FALSE(OreChipWires(between)(24, 14));

  // The plug meets the tile only at a corner. Here OreChipWires draws the connection, which starts
  // as one line in the plug's cell and ends in two points at the tile's corner, while
  // HelpChipWires stays empty.
  const ChipGrid corner = Chip(R"(["...", ".#.", "o.."])").ChipStats2D();
  const BoolGrid fork = OreChipWires(corner);
  EXPECT_TRUE(fork(11, 11) && fork(16, 18) && fork(18, 16) && !fork(18, 18));
  EXPECT_EQ(HelpChipWires(corner).Count(true), 0);
}

TEST_F(PicturesTest, PowerChangesOnlyTheFrameAndCardsAreDrawnOnce) {
  const OreAmuletData* amulet = OreAmuletDataList::Get(1);
  const Sprite power = amulet->ChipPowerSprite();
  const Pixels on = power.GetTexture().Read();
  const Pixels off = amulet->ChipNormalSprite().GetTexture().Read();
  EXPECT_EQ(amulet->ChipPowerSprite(), power);
  // The lower left pixel of the first tile. From there, 8 further in lies its inside, which power
  // leaves alone, and 1 further in lies the frame, which changes colour.
  const Cell tile = amulet->ChipStatsArray2D().CellsOf(ChipStats::Tile).at(0) * kChipCellPixels;
  EXPECT_EQ(on.Get(tile.x + 8, tile.y + 8), off.Get(tile.x + 8, tile.y + 8));
  EXPECT_EQ(on.Get(tile.x + 1, tile.y + 8), AmuletChipImgGenerator::PowerColor);
  EXPECT_EQ(off.Get(tile.x + 1, tile.y + 8), AmuletChipImgGenerator::NormalColor);
}

TEST_F(PicturesTest, APlugCoverDrawsPlugsLikeTiles) {
  const auto picture = [](const char* rows, AmuletStat stat) {
    return Chip(rows, true).ChipNormalSprite(stat).GetTexture().Read();
  };
  const Pixels tiles = picture(R"(["...", "##.", "..."])", AmuletStat::Battery);
  EXPECT_EQ(picture(R"(["...", "#o.", "..."])", AmuletStat::Battery), tiles);
  // Another stat must change the picture, which shows that the equality above is not true of just
  // any two pictures.
  EXPECT_NE(picture(R"(["...", "##.", "..."])", AmuletStat::CritChance), tiles);
}

}  // namespace
}  // namespace game
