#pragma once

#include <memory>
#include <vector>

#include "core/game.hpp"

namespace game {

class EnchantEffect;
class GroundBlockBase;

struct AtkDamage {
  int damage;
  /// The hit's multiplier, without that of a critical.
  float multi;
  bool critical;
};

/// The numbers that one gimlo set digs with, and its enchant effects, which go on changing those
/// numbers during a run. Speeds, chances and multipliers are percentages.
class equipInfo {
 public:
  equipInfo();
  ~equipInfo();
  equipInfo(const equipInfo&) = delete;
  equipInfo& operator=(const equipInfo&) = delete;

  std::vector<std::unique_ptr<EnchantEffect>> enchantsList;
  /// Energy for one hit.
  int Cost = 0;
  int Atk = 0;
  Color GimloColor;
  int SpeedDig = 100;
  int SpeedMove = 100;
  /// The radius of the player's light.
  int LightArea = 1;
  int BombAreaPlus = 0;
  int TorchAreaPlus = 0;
  int CriticalPer = 5;
  int CriticalMulti = 150;
  /// A plain factor on what an energy orb gives.
  int EnergyOrbMulti = 1;
  /// Luck: added to the rolls of enchants and totems, never to the critical roll.
  int PlusPercentChance = 0;
  /// Seconds added to every timed effect.
  float PlusEffectTime = 0;
  int DamageMulti = 100;
  int EnergyPlus = 0;
  int BagPlus = 0;
  /// In tenths of a cell.
  int CamSizePlus = 0;

  /// With the charge totem.
  int CalcSpeedDig() const;
  /// With the critical totem; at least 100.
  int CalcCriticalMulti() const;
  /// Rolls one hit on `block` and lets every effect act on it.
  AtkDamage GetAtkDamage(GroundBlockBase& block);

  /// The set becomes the current one, stops being it, or is thrown away.
  void Equipped();
  void Unequipped();
  void DestroyEquip();
};

}  // namespace game
