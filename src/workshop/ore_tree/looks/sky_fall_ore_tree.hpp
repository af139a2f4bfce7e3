#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Lets the player, falling from the sky, pass through the crown of the full-grown tree: for one
/// fall it lays a copy of the leaves in front of the player.
class SkyFallOreTreeAnimManager : public Component {
 public:
  static constexpr int kCopyOrder = 300;

  /// Holds the rows of leaves and nothing else.
  Ref<Node> copyBaseOb;
  Ref<Node> playerTM;
  std::vector<AudioClip> leafSounds;
  Ref<ParticleEmitter> leafParticle;

  /// Does nothing while the crown is not shown.
  void StartFall();
  void EndFall();

 private:
  Ref<Node> copyOb_;
};

/// A row of the copy. It rustles once, when the player reaches its height.
class SkyFallOreTreeLeaf : public Component {
 public:
  void InitSet(SkyFallOreTreeAnimManager& manager);
  void OnUpdate() override;

 private:
  Ref<SkyFallOreTreeAnimManager> manager_;
};

}  // namespace game
