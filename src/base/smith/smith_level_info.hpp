#pragma once

#include <array>

namespace game {

/// The smith's level, which sets the odds of strong enchants all over the game.
class smithLevelInfo {
 public:
  /// The odds stop improving here; the level itself may go on.
  static constexpr int MaxLv = 100;
  static constexpr int RequiredExp = 5;
  /// The experience for a gimlo, and for one whose case was filled completely.
  static constexpr int NormalGimloValue = 2;
  static constexpr int FullSetGimloValue = 5;

  static int& CurrentLv();
  static int& CurrentExp();
  /// The chances, in percent, of enchant levels 1, 2 and 3.
  static std::array<int, 3> EnchantRankUpPercentList();
  /// Turns a full bar into a level. False when the bar is not full.
  static bool TryLevelUp();
};

}  // namespace game
