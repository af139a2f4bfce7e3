/*
 * Declares the builder of the depth reward's menu and sign, with the objects that its ladder
 * unlocks.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"
#include "base/depth_reward/depth_reward_menu.hpp"
#include "base/smith/smith_scene.hpp"

namespace game {

/// What the ladder unlocks.
struct DepthUnlocks {
  const SmithScene& smith;
  // The ladder reads each building's menu and sprite, so all four must be dressed beforehand.
  BuildingBase& warp;
  BuildingBase& endOrbShop;
  BuildingBase& groundMaker;
  BuildingBase& ruinMaker;
};

buildingMenu_DepthReward& BuildDepthReward(const HomeBase& home, const DepthUnlocks& unlocks);

}  // namespace game
