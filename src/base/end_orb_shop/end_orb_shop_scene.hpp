/*
 * Declares the builder of the orb shop's building and menu.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

BuildingBase& BuildEndOrbShop(const HomeBase& home);

}  // namespace game
