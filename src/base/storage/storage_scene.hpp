#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The storage building and its menu.
void BuildStorage(const HomeBase& home);

}  // namespace game
