/*
 * Declares the call that adds the ore shop to a home base.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

void BuildOreShop(const HomeBase& home);

}  // namespace game
