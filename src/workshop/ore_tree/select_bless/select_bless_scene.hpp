#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;

/// The hidden sub-screen "select_bless".
void BuildSelectBlessScreen(Node& parent, BuildingMenuManager& menus);

}  // namespace game
