#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
class smithMenuBase;

/// The sub-menu "maker", with its screens "choose_case", "place_ores" and "result".
smithMenuBase& BuildGimloMaker(Node& page, BuildingMenuManager& menus);

}  // namespace game
