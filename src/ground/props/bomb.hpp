#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

/// Burns its fuse, or goes off when the player steps on it, and hits the blocks around its cell.
/// What a hit does is up to each block.
class bomb final : public Component {
 public:
  /// Carries the model, and grows with every bomb fused into this one.
  Ref<Node> holder;
  Ref<SpriteRenderer> bombModel;
  Ref<ParticleEmitter> blastParticle;
  /// The flash and the shock wave, drawn for an area of 1.
  Ref<Node> blastFlash;
  Ref<AudioSource> fuseSource;
  AudioClip exploSound;

  void Spawn(Cell pos, int exploArea, const Sprite& bombSprite, float chargeTime, float bombScale);
  /// How many cells around its own it hits.
  int ExploArea() const { return exploArea_; }

 private:
  void CheckPlayerPos(Cell playerPos);
  Routine IdelAnim(float chargeTime);
  Routine ExploAnim();
  void PlayBlast();
  void HitBlocks() const;

  Cell pos_{0, 0};
  int exploArea_ = 0;
  RoutineHandle idelCor_;
};

}  // namespace game
