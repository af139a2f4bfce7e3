#pragma once

#include <string>

#include "base/buildings/building_base.hpp"
#include "base/buildings/building_manager.hpp"
#include "base/buildings/building_sites.hpp"
#include "core/scene/stage_layers.hpp"
#include "menu/framework/menu_scene.hpp"

namespace game {

/// What the builder of a building and its menu works with.
struct HomeBase {
  const StageLayers& layers;
  BuildingManager& buildings;
  BuildingMenuManager& menus;
};

/// Makes the empty street and the frame of its menus.
HomeBase BuildHomeBase(const StageLayers& layers);

/// Gives `building` its place, picture, name plate and badge.
void DressBuilding(BuildingBase& building, const BuildingSite& site, BuildingMenuBase& menu);

/// Puts up a building. Its node stands on the ground line, at the middle of its column.
template <std::derived_from<BuildingBase> T>
T& AddBuilding(const HomeBase& home, const BuildingSite& site, BuildingMenuBase& menu) {
  T& building = home.buildings.buildingParent->AddChild().Add<T>();
  DressBuilding(building, site, menu);
  return building;
}

/// A further plate above the building's name, for a count or a notice; `tier` 1 is the lowest.
/// The plate is the parent of the returned label's node, and starts out showing.
Label& AddBuildingPlate(BuildingBase& building, std::string name, kit::Words words, int tier = 1);

}  // namespace game
