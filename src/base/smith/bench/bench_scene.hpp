#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
class smithMenuBase;

/// The sub-menus "reinforce" and "combine", which share one layout.
smithMenuBase& BuildReinforce(Node& page, BuildingMenuManager& menus);
smithMenuBase& BuildCombine(Node& page, BuildingMenuManager& menus);

}  // namespace game
