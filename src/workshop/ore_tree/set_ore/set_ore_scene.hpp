#pragma once

#include "core/game.hpp"

namespace game {

class BuildingMenuManager;

/// The hidden sub-screen "set_ore", with its screens "choose_case" and "place_ores". Returns the
/// share button of the second.
Node& BuildSetOreScreen(Node& parent, BuildingMenuManager& menus);

}  // namespace game
