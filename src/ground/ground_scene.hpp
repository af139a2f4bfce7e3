#pragma once

#include "core/game.hpp"

namespace game {

class GroundManager;

/// The grid with its darkness and the scenery around it. No block is made before the manager's
/// `InitSet`.
GroundManager& BuildGround(Node& world);

}  // namespace game
