#pragma once

#include <array>
#include <string>

// The rules of the two upgrade shops. A price is that of going from a level to the next, so there
// is none at the highest level: asking for it throws.

namespace game {

/// The upgrades bought with coins.
class UpgradeInfo {
 public:
  enum class UpgradeType { Bag, Energy, EquipSlot, Zoom };

  static constexpr std::array Upgrade_MaxLvList{10, 10, 5, 1};

  static constexpr int GetUpgradeTypeCount() { return Upgrade_MaxLvList.size(); }
  /// The saved level, which the shop raises.
  static int& CurrentLv(UpgradeType upgradeType);
  static bool IsMaxLv(UpgradeType upgradeType);
  static int GetUpgradePriceByType(UpgradeType upgradeType, int currentLv);
  /// 0 for the zoom, which is only locked or not.
  static int GetValueByType(UpgradeType upgradeType, int lv);

  static constexpr int GetBagSize(int lv) { return 20 + 5 * lv; }
  static constexpr int GetMaxEnergy(int lv) { return 10 + 10 * lv; }
  static constexpr int GetEquipSlotNum(int lv) { return 1 + lv; }

  static int GetCurrentBagSize() { return GetBagSize(CurrentLv(UpgradeType::Bag)); }
  static int GetCurrentMaxEnergy() { return GetMaxEnergy(CurrentLv(UpgradeType::Energy)); }
  static int GetCurrentEquipSlotNum() { return GetEquipSlotNum(CurrentLv(UpgradeType::EquipSlot)); }
  static bool ZoomIsUnlocked() { return CurrentLv(UpgradeType::Zoom) > 0; }
};

/// The upgrades bought with ruin coins.
class UpgradeInfoRuin {
 public:
  enum class UpgradeTypeRuin { HaniwaSlot, TotemSlot, EnhanceHaniwa, CoinSmithHaniwa };

  static constexpr std::array MaxLvList{1, 2, 4, 1};

  static constexpr int GetUpgradeTypeCount() { return MaxLvList.size(); }
  /// The saved level, which the shop raises.
  static int& CurrentLv(UpgradeTypeRuin type);
  static bool IsMaxLv(UpgradeTypeRuin type);
  static int GetUpgradePriceByType(UpgradeTypeRuin type, int currentLv);
  static int GetCurentUpgradePrice(UpgradeTypeRuin type) {
    return GetUpgradePriceByType(type, CurrentLv(type));
  }

  /// The open slots, the highest plus level of a haniwa, or 1 for an open coin smith.
  static int GetValueByType(UpgradeTypeRuin type, int lv);
  static int GetCurrentValue(UpgradeTypeRuin type) { return GetValueByType(type, CurrentLv(type)); }
  /// `back` is for the last value of a line, which carries the unit.
  static std::string GetValueStrByType(UpgradeTypeRuin type, int lv, bool back);
};

}  // namespace game
