/*
 * Declares the builder of the normal ground's maker and its menu.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

BuildingBase& BuildGroundMaker(const HomeBase& home);

}  // namespace game
