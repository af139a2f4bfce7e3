#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class playerArrowInput;

/// On the very first launch, drops the player from the sky and leaves only the Down arrow.
class OpeningAnim : public Component {
 public:
  /// Parts of the screen that wait for the landing.
  std::vector<Ref<Node>> startDisableTms;
  AudioClip windSound;
  AudioClip landingSound;
  Ref<Node> playerModel;
  Ref<ParticleEmitter> landingParticle;
  Ref<game::playerArrowInput> playerArrowInput;

  void OnFirstFrame() override;

 private:
  Routine Anim();
};

}  // namespace game
