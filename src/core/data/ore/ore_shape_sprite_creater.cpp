/*
 * Paints a grid shape into a pixel buffer, cell by cell in three coats: a shaded full square, a
 * lit one drawn in by one pixel, and the main colour drawn in by two. Sides shared with a covered
 * neighbour are not drawn in, so the lines follow the outline of the whole piece. A second pass
 * then fills the spots where four covered cells meet.
 */
#include "core/data/ore/ore_shape_sprite_creater.hpp"

#include "core/data/pixel_art.hpp"

namespace game {
namespace {

constexpr int kSide = OreShapeSpriteCreater::GridLength;

bool HaveShape(const BoolGrid& shape, Cell center, Cell offset) {
  return shape.Holds(center + offset, true);
}

// The cell's square, drawn in by `inset` on each side that has no covered neighbour.
void PaintCell(Pixels& pixels, const BoolGrid& shape, Cell cell, int inset, Color color) {
  const auto margin = [&](Cell side) { return HaveShape(shape, cell, side) ? 0 : inset; };
  const Cell low = cell * kSide;
  const Cell high = low + (kSide - 1);
  // The two boxes form a cross. Where both adjoining neighbours are covered they leave out a
  // corner of `inset` by `inset` pixels, which keeps the outline joined around a concave corner.
  FillBox(pixels, low + Cell{margin({-1, 0}), inset}, high - Cell{margin({1, 0}), inset}, color);
  FillBox(pixels, low + Cell{inset, margin({0, -1})}, high - Cell{inset, margin({0, 1})}, color);
}

}  // namespace

Sprite OreShapeSpriteCreater::CreateShapeSprite(const BoolGrid& shapeArray2D, Color mainColor) {
  Pixels pixels(shapeArray2D.Width() * kSide, shapeArray2D.Height() * kSide);
  const std::vector<Cell> covered = shapeArray2D.CellsOf(true);
  for (Cell cell : covered) {
    PaintCell(pixels, shapeArray2D, cell, 0, Shaded(mainColor));
    PaintCell(pixels, shapeArray2D, cell, 1, Lit(mainColor));
    PaintCell(pixels, shapeArray2D, cell, 2, mainColor);
  }
  // Where four cells meet, their outlines would leave a dot.
  for (Cell cell : covered) {
    const auto have = [&](Cell offset) { return HaveShape(shapeArray2D, cell, offset); };
    // For cell (0, 0) the joint is (10, 10) and the box covers pixels 8 to 11 both ways. This
    // needs its own loop, since a neighbour painted afterwards would bring the dot back.
    const Cell joint = (cell + 1) * kSide;
    if (have({1, 0}) && have({0, 1}) && have({1, 1}))
      FillBox(pixels, joint - 2, joint + 1, mainColor);
  }
  return ToSprite(std::move(pixels));
}

}  // namespace game
