#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"
#include "core/util/direction.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class OreBlessData;

/// A small picture of a blessing's ore that flies off the player, trailing the ore's colour.
class oreBlessPlayerParticle : public Component {
 public:
  /// Aimed upwards; its wake is the glitter.
  Ref<ParticleEmitter> particle;

  void InitSet(const OreBlessData* bless);
  void ShowParticle(Direction dir);
};

/// Shows that a blessing has acted.
class oreBlessPlayerDisplay : public SceneEntity<oreBlessPlayerDisplay> {
 public:
  Template<oreBlessPlayerParticle> particleTemplate;

  void PlayParticle(const OreBlessData* bless);

  void OnCreate() override;

 private:
  /// By blessing id, each made when it is first needed.
  std::vector<Ref<oreBlessPlayerParticle>> particles_;
};

}  // namespace game
