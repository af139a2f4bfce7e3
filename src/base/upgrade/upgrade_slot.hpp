/*
 * Ties one upgrade type to the label and button of its card. The level and price are read from
 * UpgradeInfo at each use and not kept here, so the slot has no copy to bring up to date.
 */
#pragma once

#include "core/game.hpp"
#include "state/inventory/upgrade_info.hpp"

namespace game {

class buildingMenu_Upgrade;
class BuyButton;

/// Sells the levels of one coin upgrade.
class upgradeSlot final : public Component {
 public:
  UpgradeInfo::UpgradeType upgradeType{};
  Ref<Label> valueText;
  Ref<BuyButton> upgradeButton;

  void InitSet(buildingMenu_Upgrade& menu);
  int currentLv() const { return UpgradeInfo::CurrentLv(upgradeType); }
  bool isMaxLv() const { return UpgradeInfo::IsMaxLv(upgradeType); }
  void SetValueText();
  void SetUpgradeButton();
  void OnPressUpgrade();

 private:
  // The price of going from the current level to the next.
  int Price() const { return UpgradeInfo::GetUpgradePriceByType(upgradeType, currentLv()); }

  // Set by InitSet, which must run before a purchase can be handled.
  Ref<buildingMenu_Upgrade> menu_;
};

}  // namespace game
