#pragma once

#include "core/game.hpp"

namespace game {

/// Rounding goes half to even.
class Vector2Ext {
 public:
  static Cell RoundToInt(Vec2 v) { return {engine::RoundToInt(v.x), engine::RoundToInt(v.y)}; }
  static Vec2 Round(Vec2 v) { return Vec2(RoundToInt(v)); }
};

/// A cell becomes a position with `Vec2(cell)`.
class Vector2IntExt {
 public:
  static Cell Abs(Cell cell) { return glm::abs(cell); }
};

}  // namespace game
