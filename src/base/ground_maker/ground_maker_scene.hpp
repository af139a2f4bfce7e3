#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// `startRace` runs whenever a new normal ground has been made.
BuildingBase& BuildGroundMaker(const HomeBase& home, Action startRace);

}  // namespace game
