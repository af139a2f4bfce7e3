/*
 * Declares the function that adds the statistics building and its menu.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

void BuildStatistics(const HomeBase& home);

}  // namespace game
