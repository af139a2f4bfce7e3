#pragma once

#include <array>

#include "menu/framework/building_menu_base.hpp"

namespace game {

class CustomButtonLongPress;

/// Once for each ruin, gives three ghosts for watching an ad.
class buildingMenu_BigGrave final : public BuildingMenuBase {
 public:
  enum class Stats { Usable, nowLoad, noCount };

  /// Has the variable "Count".
  Ref<Label> countLocStrEvent;
  /// It lies in the object of `Usable`.
  Ref<CustomButtonLongPress> actionButton;
  /// By `Stats`; one is shown.
  std::array<Ref<Node>, 3> actionObs;

  std::string LocTableLabelBase() const override { return "BigGrave"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  void OpenMenu() override;
  void OnPressButton();

 private:
  static int& adGhostCount();
  void CallGhosts();
};

}  // namespace game
