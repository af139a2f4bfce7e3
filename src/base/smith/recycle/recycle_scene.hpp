#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;
class smithMenuBase;

/// The sub-menu "recycle".
smithMenuBase& BuildRecycle(Node& page, BuildingMenuManager& menus);

}  // namespace game
