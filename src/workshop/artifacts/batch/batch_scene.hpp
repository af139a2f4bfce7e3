#pragma once

#include "core/game.hpp"

namespace game {

class artifactCreator;
class bigHaniwaOpenMenu;

/// Fills `view` with the big haniwa, its two heaps and the result window.
bigHaniwaOpenMenu& BuildBatchView(Node& view, artifactCreator& creator);

}  // namespace game
