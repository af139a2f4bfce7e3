#pragma once

#include "core/util/array_2d.hpp"

namespace engine {
class Sprite;
}

namespace game {

/// Operations on the shape that a grid's true cells make.
class GridArrayMethod {
 public:
  struct Border {
    int minX = 0;
    int maxX = 0;
    int maxY = 0;
    int minY = 0;

    bool operator==(const Border&) const = default;
  };

  struct TightArray {
    BoolGrid square;
    int side = 0;
    /// The shift, in cells, that centres the shape in the square.
    Vec2 offset;
  };

  /// The box around the shape; all zeros when there is none.
  static Border GetBorderPos(const BoolGrid& gridStats);
  static BoolGrid MoveArrayToCenter(const BoolGrid& gridStats);
  /// The smallest square that holds the shape, cut from the low corner of its box.
  static TightArray GetTightArray(const BoolGrid& gridStats);
  /// Adds a picture of the shape, as wide as `imageParent`, with one image for each cell.
  static Node& GetGridImage(const BoolGrid& gridStats, const Sprite& gridSprite, Node& imageParent);
  /// A random shape of `gridCount` cells joined by their edges: at least one cell, at most all.
  static BoolGrid GetRandomGridArray(int baseWidth, int baseHeight, int gridCount);
};

}  // namespace game
