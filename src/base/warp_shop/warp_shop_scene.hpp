/*
 * Declares the builder of the warp shop and its menu page.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

BuildingBase& BuildWarpShop(const HomeBase& home);

}  // namespace game
