#pragma once

#include "core/util/array_2d.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// Draws an ore's shape as one piece with a dark and a bright line around it.
class OreShapeSpriteCreater {
 public:
  /// Pixels to a cell.
  static constexpr int GridLength = 10;

  static Sprite CreateShapeSprite(const BoolGrid& shapeArray2D, Color mainColor);
};

}  // namespace game
