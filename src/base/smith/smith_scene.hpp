#pragma once

#include "core/game.hpp"

namespace game {

class buildingMenu_Equip;
class buildingMenu_Smith;
class depthFuncButton;
struct HomeBase;

/// The smith's menu, and the buttons of the functions that depth rewards unlock.
struct SmithScene {
  Ref<buildingMenu_Smith> menu;
  Ref<depthFuncButton> recycle;
  Ref<depthFuncButton> createCase;
  Ref<depthFuncButton> oreToCase;
  Ref<depthFuncButton> alchemy;
  Ref<depthFuncButton> reinforce;
  Ref<depthFuncButton> combine;
};

SmithScene BuildSmith(const HomeBase& home, buildingMenu_Equip& equipMenu);

}  // namespace game
