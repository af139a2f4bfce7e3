#pragma once

#include "core/game.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

/// How hard the curse bites at one ruin rank.
struct StageCurseData {
  /// The percent of hit points that one curse level adds to the blocks.
  int hpMultiPerCurse = 1;
  /// Multiplies every gain of curse experience.
  float curseMulti = 1;

  /// Ranks count from 1.
  static const StageCurseData& OfRank(int ruinRank);
  /// One rank's record of the table. A rank whose curse leaves the blocks as they are is fine.
  static StageCurseData Read(const DataValue& record);
};

/// The curse of the ruin ground, whichever ground is current.
class GeneralBagCurse {
 public:
  static constexpr int ExpPerLv = 8;

  /// True for a gain, false for a loss.
  static inline StaticEvent<bool> OnChangeListener;
  static inline StaticEvent<> OnSetListener;

  static float& CurseEXP();
  static int CurseLv() { return FloorToInt(CurseEXP()) / ExpPerLv; }
  /// The experience gathered towards the next level.
  static int RemainExp() { return FloorToInt(CurseEXP()) % ExpPerLv; }

  /// A gain is multiplied by the ruin rank's `curseMulti`; a loss is not.
  static void AddEXP(int value);
  static void LoseEXP(int value);
  static void SetExp(int expValue);

  static int GetCurrentHPEffect();

 private:
  static constexpr int CurseLvMax = 9999;
};

}  // namespace game
