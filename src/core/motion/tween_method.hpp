#pragma once

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

enum class Direction;

/// Animation recipes that many screens share. They run on scaled time unless the caller says not.
class TweenMethod {
 public:
  /// A pulse to `maxScale` and back, `time` seconds in all.
  static Tween DoBeat(NodeTarget tm, float maxScale, float time);
  /// Slides `tm` in `dir` at one cell every `timePerOne` seconds, for as long as `newPos` is away.
  static Tween DoPlayerMove(Node& tm, Cell newPos, Direction dir, float timePerOne);
};

}  // namespace game
