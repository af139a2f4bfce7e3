#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The haniwa building and its menu.
void BuildHaniwaHouse(const HomeBase& home);

}  // namespace game
