#pragma once

#include <algorithm>
#include <array>

namespace game {

/// The chances, in percent, that a smith of level 0..100 makes an enchant of level 1, 2 and 3. Each
/// smith level adds a point: to level 2 up to 30, to both in turn up to 70, then to level 3.
constexpr std::array<int, 3> EnchantLevelChances(int smithLv) {
  const int shared = std::clamp(smithLv - 30, 0, 40);
  const int second = std::clamp(smithLv, 0, 30) + (shared + 1) / 2;
  const int third = std::clamp(smithLv - 70, 0, 30) + shared / 2;
  return {100 - second - third, second, third};
}

}  // namespace game
