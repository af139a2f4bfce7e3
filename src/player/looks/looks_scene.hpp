#pragma once

#include "core/game.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class playerEyes;
class playerModel;

/// Builds both figures under the player and hands their eyes to `eyes`.
playerModel& BuildPlayerModel(Node& player, playerEyes& eyes);

/// The dust of a walk, the totems' names and the blessings' particles.
void BuildPlayerEffects(Node& player);

/// The puff of a hard landing.
ParticleEmitter& BuildLandingPuff(Node& player);

}  // namespace game
