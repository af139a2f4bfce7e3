#pragma once

#include "engine/base/random.hpp"

namespace game {

/// Draws 1 to 100 and succeeds when that is at most `percent`.
inline bool RollPercent(int percent) { return engine::Random::Int(1, 101) <= percent; }

/// Makes all `count` rolls, and succeeds when any of them does.
inline bool RollPercentEach(int count, int percent) {
  bool success = false;
  for (int i = 0; i < count; ++i) success |= RollPercent(percent);
  return success;
}

}  // namespace game
