/*
 * Declares the builder that adds the big grave and its page to the street.
 */
#pragma once

#include "base/buildings/buildings_scene.hpp"

namespace game {

void BuildBigGrave(const HomeBase& home);

}  // namespace game
