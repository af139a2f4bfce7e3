#pragma once

#include "core/game.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Now and then kicks up crumbs of the floor when the player walks sideways.
class playerMoveParticle : public Component {
 public:
  /// Aimed for a walk to the left.
  Ref<ParticleEmitter> particle;

  void OnFirstFrame() override;

 private:
  void OnMove(Cell cell);
};

}  // namespace game
