#pragma once

#include <array>

#include "core/game.hpp"

namespace game {

/// In clockwise order, so a direction's value is its number of quarter turns from `Up`.
enum class Direction { Up, Right, Down, Left };
enum class DirectionDiagonal { UpRight, DownRight, DownLeft, UpLeft };

inline constexpr std::array kDirections{Direction::Up, Direction::Right, Direction::Down,
                                        Direction::Left};
inline constexpr std::array kDiagonals{DirectionDiagonal::UpRight, DirectionDiagonal::DownRight,
                                       DirectionDiagonal::DownLeft, DirectionDiagonal::UpLeft};

class DirectionExt {
 public:
  static constexpr std::array<Cell, 3> DirV2IntListNoUp{Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}};
  static constexpr std::array<Cell, 3> DirV2IntListNoDown{Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}};

  /// The step of one cell; up is +y.
  static Cell ToV2Int(Direction dir);
  static Vec2 ToV2(Direction dir) { return Vec2(ToV2Int(dir)); }
  /// The angle, in degrees, that makes a picture drawn pointing down point in `dir`.
  static float ToRot(Direction dir);
  static Direction Reverse(Direction dir);
  static bool IsHorizontal(Direction dir) {
    return dir == Direction::Right || dir == Direction::Left;
  }
};

class DirectionDiagonalExt {
 public:
  static Cell ToV2Int(DirectionDiagonal dir);
};

}  // namespace game
