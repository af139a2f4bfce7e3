#pragma once

#include "base/equip/equip_grid.hpp"
#include "menu/framework/building_menu_base.hpp"

namespace game {

class changeEquipMenu;
class equipStatsWindow;

/// Puts owned gimlos into the two equip sets.
class buildingMenu_Equip : public BuildingMenuBase {
 public:
  Ref<game::equipStatsWindow> equipStatsWindow;
  Ref<game::changeEquipMenu> changeEquipMenu;
  Ref<Node> tutoTapFinger;
  Ref<Node> shareButtonOb;
  /// Set by the smith after the first gimlo is forged: a finger points at the first slot.
  bool tutoMode = false;

  static bool SlotIsOpen(EquipNumber equipNumber, EquipIndex equipIndex) {
    return EquipCell{equipNumber, equipIndex}.IsOpen();
  }

  std::string LocTableLabelBase() const override { return "Equip"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void OnClickGimloSlot(EquipCell cell);
  void CloseChangeMenu(bool changeEquip);

 protected:
  void OnChangeLocale(Locale locale) override;

 private:
  static void CheckPlayDuplicateEnchaTutorial();
};

}  // namespace game
