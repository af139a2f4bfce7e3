#pragma once

#include <array>

#include "core/game.hpp"

// What the player owns by the number. The counts live in the save objects; these classes keep the
// caps and raise the events. Spending does not test the amount: ask first whether there is enough.

namespace game {

class OreData;
class TotemData;

/// Where coins, keys, ruin coins and most statistics stop.
inline constexpr int kCountCap = 999'999'999;

/// `count` + `value`, at most `cap`, however large the two are.
int CappedSum(int count, int value, int cap = kCountCap);

class GeneralBagCoin {
 public:
  static inline StaticEvent<> OnChangeCoinSumListener;

  /// The statistics count the full value, also when the purse is full.
  static void AddCoin(int value);
  static bool HaveEnoughCoin(int value) { return GetCoinCount() >= value; }
  static void UseCoin(int value);
  static int GetCoinCount();
};

class GeneralBagKey {
 public:
  static inline StaticEvent<> OnChangeKeyCoundListener;

  static void AddKey(int value);
  static bool HaveKey() { return GetKeyCount() > 0; }
  static void UseKey();
  static int GetKeyCount();
};

class GeneralBagRuinCoin {
 public:
  static inline StaticEvent<> OnChangeSumListener;

  static int& Access();
  static void Add(int value);
  static bool HaveEnough(int value) { return GetSum() >= value; }
  static void Use(int value);
  static int GetSum() { return Access(); }
};

class GeneralBagRuinCoinBroken {
 public:
  static int& Access();
  static void Add(int value);
  static int GetSum() { return Access(); }
};

class GeneralBagWarpMachine {
 public:
  static inline StaticEvent<> OnChangeCountListener;

  static void AddMachine(int value);
  static void UseMachine() { AddMachine(-1); }
  static int GetCount();
  static bool HaveMachine() { return GetCount() > 0; }
};

class GeneralBagEndOrb {
 public:
  static int& EndOrbCount();
  static void Add(int value);
  static void Use() { Add(-1); }
  static int GetCount() { return EndOrbCount(); }
};

class GeneralBagResmithHammer {
 public:
  static int& hammerCount();
  static void Add(int value);
  static void Use() { Add(-1); }
  static int GetCount() { return hammerCount(); }
};

class GeneralBagOre {
 public:
  /// What exceeds the cap of the kind is kept aside and flows back at the next start. Raises no
  /// statistic, so a menu may hand ores back through it.
  static void AddOre(const OreData* oreData, int count);
  static bool HaveEnoughOre(const OreData* oreData, int count);
  static void UseOre(const OreData* oreData, int count);
  static int GetOreCount(const OreData* oreData);
  static int GetOreCount(int oreID);
};

/// Identified totems. The count of a kind sets its level.
class GeneralBagTotem {
 public:
  static int& Access(const TotemData* totemData);
  static void Add(const TotemData* totemData, int value);
  static int GetCount(const TotemData* totemData) { return Access(totemData); }
  static bool Unlocked(const TotemData* totemData) { return GetCount(totemData) > 0; }
};

/// Seal balls belong to the current ground, not to the player.
class GeneralBagSealBall {
 public:
  static std::array<int, 10>& Access();
  static int GetCount(int sealIndex) { return Access().at(sealIndex); }
  static void AddBall(int sealIndex) { ++Access().at(sealIndex); }
};

}  // namespace game
