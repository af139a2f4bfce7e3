/*
 * Declares the call that adds the ruin maker to a home base.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

BuildingBase& BuildRuinMaker(const HomeBase& home);

}  // namespace game
