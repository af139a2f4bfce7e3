/*
 * Holds the prices and effects of the upgrades for coins and for ruin coins. The current levels
 * live in the general save and the ruin save, and `CurrentLv` hands out a reference into them, so
 * a write through it changes the save data directly. Prices and values are computed from the level
 * passed in, which lets a caller ask about a level other than the current one.
 */
#include "state/inventory/upgrade_info.hpp"

#include <span>
#include <stdexcept>

#include "engine/locale/loc_string.hpp"
#include "state/save/save_data_general.hpp"
#include "state/save/save_data_ruin.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using PriceList = std::span<const int>;

constexpr std::array kCapacityPrices{10, 30, 80, 200, 400, 600, 1200, 1800, 2300, 3000};
constexpr std::array kEquipSlotPrices{40, 200, 500, 1000, 2000};
constexpr std::array kZoomPrices{50};
// The rows follow the order of `UpgradeType`, which is cast to the index; bag and energy share one
// list. Each row needs as many prices as the type's entry in `Upgrade_MaxLvList`.
constexpr std::array<PriceList, 4> kCoinPrices{kCapacityPrices, kCapacityPrices, kEquipSlotPrices,
                                               kZoomPrices};

constexpr std::array kHaniwaSlotPrices{70};
constexpr std::array kTotemSlotPrices{80, 200};
constexpr std::array kEnhancePrices{30, 80, 100, 200};
constexpr std::array kCoinSmithPrices{40};
// The same rule ties these rows to `UpgradeTypeRuin` and `MaxLvList`.
constexpr std::array<PriceList, 4> kRuinCoinPrices{kHaniwaSlotPrices, kTotemSlotPrices,
                                                   kEnhancePrices, kCoinSmithPrices};

constexpr int kPlusLevelsPerEnhanceLv = 5;

// Entry `lv` is the price of going from `lv` to `lv + 1`: a bag at level 2 costs 80 to raise, and
// at level 10 there is no entry left.
int PriceAt(PriceList prices, int lv) {
  if (lv < 0 || lv >= std::ssize(prices)) throw std::out_of_range("There is no such level to buy");
  return prices[lv];
}

}  // namespace

int& UpgradeInfo::CurrentLv(UpgradeType upgradeType) {
  return SaveManager::saveDataGeneral->UpgradeLvList.at(static_cast<int>(upgradeType));
}

bool UpgradeInfo::IsMaxLv(UpgradeType upgradeType) {
  // A saved level above the maximum also counts as the maximum.
  return CurrentLv(upgradeType) >= Upgrade_MaxLvList.at(static_cast<int>(upgradeType));
}

int UpgradeInfo::GetUpgradePriceByType(UpgradeType upgradeType, int currentLv) {
  return PriceAt(kCoinPrices.at(static_cast<int>(upgradeType)), currentLv);
}

int UpgradeInfo::GetValueByType(UpgradeType upgradeType, int lv) {
  switch (upgradeType) {
    case UpgradeType::Bag:
      return GetBagSize(lv);
    case UpgradeType::Energy:
      return GetMaxEnergy(lv);
    case UpgradeType::EquipSlot:
      return GetEquipSlotNum(lv);
    case UpgradeType::Zoom:
      break;
  }
  return 0;
}

int& UpgradeInfoRuin::CurrentLv(UpgradeTypeRuin type) {
  return SaveManager::saveDataRuin->ruinUpgradeLvList.at(static_cast<int>(type));
}

bool UpgradeInfoRuin::IsMaxLv(UpgradeTypeRuin type) {
  return CurrentLv(type) >= MaxLvList.at(static_cast<int>(type));
}

int UpgradeInfoRuin::GetUpgradePriceByType(UpgradeTypeRuin type, int currentLv) {
  return PriceAt(kRuinCoinPrices.at(static_cast<int>(type)), currentLv);
}

int UpgradeInfoRuin::GetValueByType(UpgradeTypeRuin type, int lv) {
  switch (type) {
    case UpgradeTypeRuin::HaniwaSlot:
    case UpgradeTypeRuin::TotemSlot:
      // The first slot is open at level 0. The highest levels, 1 and 2, give 2 haniwa and 3 totem
      // slots, as many as a preset can hold.
      return lv + 1;
    case UpgradeTypeRuin::EnhanceHaniwa:
      // Level 2 allows up to +10, and the highest level, 4, up to +20.
      return kPlusLevelsPerEnhanceLv * lv;
    case UpgradeTypeRuin::CoinSmithHaniwa:
      return lv;
  }
  return 0;
}

std::string UpgradeInfoRuin::GetValueStrByType(UpgradeTypeRuin type, int lv, bool back) {
  const std::string value = std::to_string(GetValueByType(type, lv));
  if (type != UpgradeTypeRuin::EnhanceHaniwa) return value;
  return "+" + value + (back ? Localize("Building_UpgradeRuin", "SlotValue_To") : "");
}

}  // namespace game
