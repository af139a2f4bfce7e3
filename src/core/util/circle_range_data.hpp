#pragma once

#include <span>

#include "core/game.hpp"

namespace game {

/// The diamond-shaped rings of cells that blasts and light spread over.
class CircleRangeData {
 public:
  /// The offsets whose |x| + |y| is `range`, clockwise from the top; none for a negative range.
  /// Each ring is built once and stays valid until the run ends.
  static std::span<const Cell> GetRangePos(int range);
};

}  // namespace game
