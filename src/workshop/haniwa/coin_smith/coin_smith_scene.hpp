#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
class coinSmithHaniwaMenu;

/// The haniwa menu's coin smith: its screen and its list.
coinSmithHaniwaMenu& BuildCoinSmith(Node& page, BuildingMenuManager& menus);

}  // namespace game
