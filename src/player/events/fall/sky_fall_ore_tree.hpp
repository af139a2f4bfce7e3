#pragma once

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Stands a copy of the ore tree in front of the falling player, whose leaves rustle as they pass.
class SkyFallOreTreeAnimManager final : public SceneEntity<SkyFallOreTreeAnimManager> {
 public:
  /// In front of everything else in the world.
  static constexpr int kCopyOrder = 300;

  /// The tree on the surface. While it is missing or hidden, no copy is made.
  Ref<Node> copyBaseOb;
  /// Builds the tree's present looks under `copy`, which stands where the tree does, and returns
  /// the leaves among them.
  std::function<std::vector<Ref<SpriteRenderer>>(Node& copy)> buildCopy;
  Ref<Node> playerTM;
  std::vector<AudioClip> leafSounds;
  Ref<ParticleEmitter> leafParticle;

  void StartFall();
  void EndFall();

 private:
  Ref<Node> copyOb_;
};

/// One layer of the copy's leaves. It reacts once, and only if it is wide.
class SkyFallOreTreeLeaf final : public Component {
 public:
  void InitSet(SkyFallOreTreeAnimManager& manager);
  void OnUpdate() override;

 private:
  Ref<SkyFallOreTreeAnimManager> manager_;
};

}  // namespace game
