/*
 * Declares the page of ruin-coin upgrades and its slots. A slot keeps a reference to its menu,
 * since a purchase in one changes what the others can offer.
 */
#pragma once

#include <array>

#include "menu/framework/building_menu_base.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

class buildingMenu_UpgradeRuin;
class BuyButton;
class ValueAnimText;

/// Sells the levels of one ruin-coin upgrade, once its tutorial has been played.
class upgradeRuinSlot final : public Component {
 public:
  UpgradeInfoRuin::UpgradeTypeRuin upgradeType{};
  // Until this tutorial has been played, the slot shows its lock and no price.
  TutorialName openTutorial{};
  Ref<Label> valueText;
  Ref<BuyButton> button;
  Ref<Node> lockOb;

  void InitSet(buildingMenu_UpgradeRuin& menu);
  void UpdateValue();
  void UpdateButton();
  void OnClickDecide();

 private:
  Ref<buildingMenu_UpgradeRuin> menu_;
};

// Owns the refresh of the whole page. UpdateAllSlotsButton is public because the slots call it
// after a purchase.
class buildingMenu_UpgradeRuin final : public BuildingMenuBase {
 public:
  Ref<ValueAnimText> ruincoinText;
  std::array<Ref<upgradeRuinSlot>, UpgradeInfoRuin::GetUpgradeTypeCount()> slots;

  std::string LocTableLabelBase() const override { return "UpgradeRuin"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void UpdateAllSlotsButton();

 protected:
  // The value texts are put together in code, partly from localized words, so they have to be
  // built again in the new language.
  void OnChangeLocale(Locale /*locale*/) override { UpdateAllValues(); }

 private:
  void UpdateAllValues();
};

}  // namespace game
