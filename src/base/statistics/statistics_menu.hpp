#pragma once

#include <vector>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class RadioButtonGroup;
class statisticsSlot;

/// The player's records. Their second page appears with the ending.
class buildingMenu_Statistics final : public BuildingMenuBase {
 public:
  Ref<Node> slotParent0;
  Ref<Node> slotParent1;
  /// Of both pages.
  std::vector<Ref<statisticsSlot>> statisticsSlots;
  Ref<statisticsSlot> playTimeSlot;
  Ref<RadioButtonGroup> radioButtonGroup;

  std::string LocTableLabelBase() const override { return "Statistics"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void OnUpdate() override;

 protected:
  void OnChangeLocale(Locale /*locale*/) override { SetAllValues(); }

 private:
  void ShowPage(int index);
  void SetAllValues();
};

}  // namespace game
