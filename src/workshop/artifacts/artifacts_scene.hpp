#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

/// The artifact building with its pile, and its menu.
void BuildArtifacts(const HomeBase& home);

}  // namespace game
