#pragma once

#include "menu/framework/building_menu_base.hpp"

namespace game {

class oreShopBag;
class oreShopNumButton;
class oreShopStage;

/// Sells ores: taps move them from the bag to the counter, and a long press sells what lies there.
class buildingMenu_OreShop final : public BuildingMenuBase {
 public:
  Ref<game::oreShopBag> oreShopBag;
  Ref<game::oreShopStage> oreShopStage;
  Ref<game::oreShopNumButton> oreShopNumButton;

  std::string LocTableLabelBase() const override { return "OreShop"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;
};

}  // namespace game
