#pragma once

#include <array>

#include "menu/framework/building_menu_base.hpp"
#include "state/inventory/end_orb_shop_info.hpp"

namespace game {

class buildingMenu_EndOrbShop;
class CustomButton;
class endOrbShopNumButton;

/// One stat, with the buttons that bind orbs to it and free them.
class endOrbShopSlot final : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Label> nameText;
  Ref<Label> valueText;
  Ref<Label> lvText;
  Ref<Label> maxLvText;
  Ref<CustomButton> downButton;
  Ref<CustomButton> upButton;

  void InitSet(buildingMenu_EndOrbShop& menu, const endOrbShopInfo::StatsInfo& statsInfo);
  void SetValue();
  void SetButtons(int leftOrbCount);

 private:
  void SetLevel(int lv);

  Ref<buildingMenu_EndOrbShop> menu_;
  const endOrbShopInfo::StatsInfo* statsInfo_ = nullptr;
};

/// Spreads the end orbs over five stats. Orbs are never spent, so the choice can be changed at
/// will.
class buildingMenu_EndOrbShop final : public BuildingMenuBase {
 public:
  /// By `ShopStats`.
  std::array<Ref<endOrbShopSlot>, endOrbShopInfo::StatsTypeCount> slots;
  Ref<Label> orbCountText;
  Ref<game::endOrbShopNumButton> endOrbShopNumButton;

  /// The orbs bound to all stats together.
  static int BoundOrbCount();
  static int LeftOrbCount();

  std::string LocTableLabelBase() const override { return "Customize"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  /// With `setEquip`, the run stats are rebuilt too.
  void OnChangeOrbDistribution(bool setEquip);
};

}  // namespace game
