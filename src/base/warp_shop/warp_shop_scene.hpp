#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

BuildingBase& BuildWarpShop(const HomeBase& home, std::function<void(Cell target, Action afterFade)> warpPlayer);

}  // namespace game
