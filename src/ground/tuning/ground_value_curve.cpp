/*
 * Reads a depth curve and its bounds from a table, then draws random whole numbers from them.
 */
#include "ground/tuning/ground_value_curve.hpp"

#include "engine/base/random.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

GroundValueCurve::GroundValueCurve(const DataValue& table)
    : curve(table["curve"].ToCurve()),
      minValue(table["minValue"].Int()),
      maxValue(table["maxValue"].Int()) {
  // Roll relies on this order, since std::clamp is undefined when the low bound exceeds the high
  // one.
  table["maxValue"].Require(0 <= minValue && minValue <= maxValue,
                            "needs 0 <= minValue <= maxValue");
}

int GroundValueCurve::Roll(int depth, int rankUpChance) const {
  const float value = curve.Evaluate(static_cast<float>(depth));
  int rank = FloorToInt(value);
  // A value of 2.3 stays 2 unless the draw is below 0.3.
  if (Random::Float(0, 1) < value - static_cast<float>(rank)) ++rank;
  if (rankUpChance > 0 && Random::Int(1, 101) <= rankUpChance) ++rank;
  return std::clamp(rank, minValue, maxValue);
}

}  // namespace game
