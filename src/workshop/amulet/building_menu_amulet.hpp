#pragma once

#include "menu/framework/building_menu_base.hpp"

namespace game {

/// The amulet workshop.
class buildingMenu_Amulet final : public BuildingMenuBase {
 public:
  std::string LocTableLabelBase() const override { return "Amulet"; }
};

}  // namespace game
