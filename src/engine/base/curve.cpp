/*
 * Finds the keys on either side of a time by binary search and blends them.
 */
#include "engine/base/curve.hpp"

#include "engine/base/math.hpp"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Of several keys at one time the last wins, which makes a step.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
