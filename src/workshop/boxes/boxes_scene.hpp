#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The treasure tent and its menu.
void BuildBoxOpening(const HomeBase& home);

}  // namespace game
