#pragma once

#include "core/game.hpp"
#include "engine/base/curve.hpp"

namespace engine {
class DataValue;
}

namespace game {

/// A value by depth, and the range of the whole numbers that are drawn from it.
struct GroundValueCurve {
  explicit GroundValueCurve(const DataValue& table);

  /// The value at `depth`, rounded up with the chance of its fraction, raised by one more with
  /// `rankUpChance` percent, and held within the range.
  int Roll(int depth, int rankUpChance) const;

  Curve curve;
  int minValue;
  int maxValue;
};

}  // namespace game
