#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The preset building and its menu. The ore tree must have been built.
void BuildPresets(const HomeBase& home);

}  // namespace game
