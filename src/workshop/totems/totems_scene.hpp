#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The totem building with its pole, and its menu.
void BuildTotems(const HomeBase& home);

}  // namespace game
