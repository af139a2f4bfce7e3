#include "workshop/amulet/amulet_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "workshop/amulet/building_menu_amulet.hpp"

namespace game {

building_Amulet& BuildAmuletWorkshop(const HomeBase& home) {
  Node& page = AddMenuPage(home.menus, "amulet");
  auto& menu = page.Add<buildingMenu_Amulet>();
  AddMenuTitle(page, LocString("Building_Amulet", "Name"));
  return AddBuilding<building_Amulet>(home, sites::kAmulet, menu);
}

}  // namespace game
