#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The preset building and its menu.
void BuildPresets(const HomeBase& home);

}  // namespace game
