#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "base/equip/building_menu_equip.hpp"

namespace game {

/// The equip building and its menu.
buildingMenu_Equip& BuildEquip(const HomeBase& home);

}  // namespace game
