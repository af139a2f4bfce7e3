#pragma once

#include "core/game.hpp"

namespace game {

/// The pools of hit particles, hit-point bars, damage numbers and crate pieces.
void BuildHitFeedback(Node& parent);

}  // namespace game
