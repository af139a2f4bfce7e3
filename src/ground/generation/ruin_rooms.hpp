#pragma once

#include "state/ground/ground_array.hpp"

namespace game::generation {

/// Walls in the artifact rooms of one layer of the ruin.
void PlaceArtifactRooms(GroundArray<Cell>& grid, int layer);

/// Closes the seal row `y` but for a gate, and builds the chamber of artifacts and mummies below.
void BuildBottomChamber(GroundArray<Cell>& grid, int y);

}  // namespace game::generation
