#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {

class buildingMenu_Totem;
class totemChangeMenu;
class totemStatsDisplay;

/// One totem slot. A press opens the change screen for it, once an upgrade has opened the slot.
class totemSettedSection final : public Component {
 public:
  Ref<game::totemStatsDisplay> totemStatsDisplay;
  Ref<Node> lockOb;

  void InitSet(buildingMenu_Totem& menu, int slot);
  void CheckUnlock();
  void UpdateDisplay();

 private:
  void OnClick();

  Ref<buildingMenu_Totem> menu_;
  int slotIndex_ = 0;
};

/// The menu in which owned totems are put into the three slots.
class buildingMenu_Totem final : public BuildingMenuBase {
 public:
  /// Hidden while the change screen shows.
  std::vector<Ref<Node>> startObjs;
  /// In slot order.
  std::vector<Ref<totemSettedSection>> settedSections;
  Ref<game::totemChangeMenu> totemChangeMenu;

  std::string LocTableLabelBase() const override { return "Totem"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void OpenChangeMenu(int slot);
  /// Also redraws the pole and rebuilds the run stats.
  void CloseChagneMenu();
};

}  // namespace game
