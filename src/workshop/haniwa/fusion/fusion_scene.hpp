#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
class enhanceHaniwaMenu;

/// The haniwa menu's fusion content: its screen, its list and its window.
enhanceHaniwaMenu& BuildFusion(Node& page, BuildingMenuManager& menus);

}  // namespace game
