#pragma once

#include "core/util/array_2d.hpp"
#include "core/util/color_ext.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/sprite.hpp"

// Brushes for the small pictures that are drawn from table data.
namespace game {

constexpr Color Shaded(Color color) { return ColorExt::ToDark(color, 0.1f); }
constexpr Color Lit(Color color) { return ColorExt::ToBright(color, 0.1f); }

/// From corner to corner, both included.
void FillBox(Pixels& pixels, Cell low, Cell high, Color color);
/// A square of `color` in a one-pixel shaded rim that lacks its four corners.
void PaintTile(Pixels& pixels, Cell low, int side, Color color);
/// Paints the true cells of `mask`, whose lower left pixel lies at `origin`.
void Stamp(Pixels& pixels, const BoolGrid& mask, Cell origin, Color color);

/// With hard-edged pixels and the pivot in the middle.
Sprite ToSprite(Pixels pixels);

}  // namespace game
