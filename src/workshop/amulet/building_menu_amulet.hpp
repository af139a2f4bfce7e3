#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class amuletButtonLocks;
class amuletCurrentInfo;
class AmuletMenuSub;
class CustomButton;

/// The amulet workshop. Its hub shows the worn amulet and a button for each sub-menu.
class buildingMenu_Amulet final : public BuildingMenuBase {
 public:
  struct Entrance {
    Ref<CustomButton> button;
    Ref<AmuletMenuSub> sub;
  };

  Ref<game::amuletCurrentInfo> amuletCurrentInfo;
  Ref<Node> buttonParent;
  std::vector<Entrance> entrances;
  Ref<game::amuletButtonLocks> amuletButtonLocks;

  std::string LocTableLabelBase() const override { return "Amulet"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

 private:
  void OnChangeLocale(Locale locale) override;
  void OpenSub(AmuletMenuSub& sub);
  void CloseSub(AmuletMenuSub& sub);
};

}  // namespace game
