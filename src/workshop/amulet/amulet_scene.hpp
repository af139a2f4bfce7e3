#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

class building_Amulet;

/// Makes the amulet workshop's menu and its building, which stays hidden until it is unlocked.
building_Amulet& BuildAmuletWorkshop(const HomeBase& home);

}  // namespace game
