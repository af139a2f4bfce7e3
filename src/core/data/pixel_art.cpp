/*
 * Sets pixels for boxes, rimmed tiles and masks, and wraps the finished buffer as a sprite.
 */
#include "core/data/pixel_art.hpp"

#include "engine/render/texture.hpp"

namespace game {

// Paints nothing when `high` lies below or to the left of `low`.
void FillBox(Pixels& pixels, Cell low, Cell high, Color color) {
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) pixels.Set(x, y, color);
  }
}

void PaintTile(Pixels& pixels, Cell low, int side, Color color) {
  // With side 10 at (0, 0), `high` is (9, 9). Each shaded bar stops one pixel short of the
  // corners, and the colour goes on last, over pixels 1 to 8.
  const Cell high = low + (side - 1);
  FillBox(pixels, low + Cell{1, 0}, high - Cell{1, 0}, Shaded(color));
  FillBox(pixels, low + Cell{0, 1}, high - Cell{0, 1}, Shaded(color));
  FillBox(pixels, low + 1, high - 1, color);
}

void Stamp(Pixels& pixels, const BoolGrid& mask, Cell origin, Color color) {
  for (Cell pixel : mask.CellsOf(true)) pixels.Set(origin.x + pixel.x, origin.y + pixel.y, color);
}

Sprite ToSprite(Pixels pixels) { return Sprite(Texture(std::move(pixels), TextureFilter::Point)); }

}  // namespace game
