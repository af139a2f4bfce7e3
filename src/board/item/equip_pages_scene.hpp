#pragma once

#include "core/game.hpp"

namespace game {

// Each of these fills an empty pause page.
void BuildGimloPage(Node& page);
void BuildHaniwaPage(Node& page);
void BuildTotemPage(Node& page);

}  // namespace game
