#pragma once

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace game {

/// The tree beyond the left edge blossoms, and the heart that it held flies to the player. The
/// animator calls the steps at its own moments.
class easterEggAnim : public Component {
 public:
  Ref<Animator> animator;
  Ref<ParticleEmitter> treeParticle;
  Ref<Node> preTree;
  Ref<Node> afterTree;
  /// Starts at scale 0.
  Ref<Node> heartOb;
  AudioClip getHeartSound;
  AudioClip wakeUpSound;

  void PlayAnim();

  void PlayTreeParticle();
  void SetTreeRot();
  void ActivateHeart();

 private:
  Routine FlyHeart();
};

/// After the ending, counts the player's bumps against the left edge of the surface.
class easterEggManager : public SceneEntity<easterEggManager> {
 public:
  /// Starts hidden.
  Ref<Node> woodSign;
  Ref<game::easterEggAnim> easterEggAnim;

  /// Puts the sign up and starts counting; calling it again changes nothing.
  void ActivateWoodsign();
  void DooutofArea(Cell playerPos);

  void OnFirstFrame() override;

 private:
  int count_ = 0;
};

}  // namespace game
