/*
 * Adds the ruin-coin shop to the home base.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

void BuildUpgradeRuin(const HomeBase& home);

}  // namespace game
