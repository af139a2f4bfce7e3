#pragma once

#include <vector>

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A pooled burst on the face of a block that the player digs at. Its up points at the player.
class criticalParticle : public Component, public IObjectPoolElement {
 public:
  /// The burst ends with this emitter, so those below it must not outlive it.
  Ref<ParticleEmitter> thisParticle;

  void PlayParticle(Cell blockPos);

  void InitSet() override;
};

/// The same in the colour of the block.
class hitParticle final : public criticalParticle {
 public:
  /// The emitters that take the colour.
  std::vector<Ref<ParticleEmitter>> tinted;

  void PlayParticle(Cell pos, Color color);
};

class CriticalParticleCreator final : public SceneEntity<CriticalParticleCreator> {
 public:
  Template<criticalParticle> particleTemplate;

  static void PlayCriticalParticle(Cell blockPos);

  void OnCreate() override;

 private:
  ObjectPool<criticalParticle> pool_;
};

/// The chips of a hit and the rubble of a break, plain or rich as the player has set.
class BlockHitParticleCreator final : public SceneEntity<BlockHitParticleCreator> {
 public:
  Template<hitParticle> damageNormal;
  Template<hitParticle> destroyNormal;
  Template<hitParticle> damageRich;
  Template<hitParticle> destroyRich;

  static bool RichEffect();
  static void PlayDamageParticle(Cell pos, Color color);
  static void PlayDestroyParticle(Cell pos, Color color);

  void OnCreate() override;

 private:
  ObjectPool<hitParticle> damagePoolNormal_;
  ObjectPool<hitParticle> destroyPoolNormal_;
  ObjectPool<hitParticle> damagePoolRich_;
  ObjectPool<hitParticle> destroyPoolRich_;
};

}  // namespace game
