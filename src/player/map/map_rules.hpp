#pragma once

#include <optional>
#include <vector>

#include "core/game.hpp"

namespace engine {
class Pixels;
}

namespace game {

struct MapColors {
  Color shadowColor;
  Color blockColor;
  Color emptyColor;
  Color warpColor;
  Color playerColor;
};

/// The depth at which the current ground's map ends.
int MapDepth();

/// Paints the current ground, one pixel to a cell with the surface in the top row.
void PaintMap(Pixels& picture, const MapColors& colors);

/// The altars of the ruin's layers that the player has passed; none in the normal ground.
std::vector<Cell> MarkedAltars();

/// The mark that the mark button would remove at `pos`: the first within two cells, by column and
/// then by row.
std::optional<Cell> MarkNear(const std::vector<Cell>& marks, Cell pos);

}  // namespace game
