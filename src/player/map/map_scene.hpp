#pragma once

#include "core/game.hpp"

namespace game {

/// Fills an empty pause page with the map.
void BuildMapPage(Node& page);

/// The map's button among the widgets of a run.
void BuildMapButton(Node& widgets);

}  // namespace game
