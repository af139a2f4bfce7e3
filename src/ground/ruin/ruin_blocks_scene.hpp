/*
 * Declares the builders of the ruin blocks, which hang a new block under the given parent and
 * return it as a GroundBlockBase, so callers need not know the concrete classes.
 */
#pragma once

#include "core/game.hpp"

namespace game {

class GroundBlockBase;

GroundBlockBase& BuildRuinPot(Node& parent);
GroundBlockBase& BuildRuinBox(Node& parent);
GroundBlockBase& BuildRoomWall(Node& parent);
GroundBlockBase& BuildRoomRoof(Node& parent);
GroundBlockBase& BuildArtifact(Node& parent);
GroundBlockBase& BuildGhost(Node& parent);
GroundBlockBase& BuildGrave(Node& parent);
GroundBlockBase& BuildAltar(Node& parent);
GroundBlockBase& BuildCoffin(Node& parent);
GroundBlockBase& BuildCoffinTop(Node& parent);

/// Makes the ghosts that fly into altars and artifacts.
void BuildGhostFlights(Node& parent);

}  // namespace game
