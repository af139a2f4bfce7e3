#pragma once

#include <vector>

#include "core/util/circle_range_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "ground/grid/ground_blocks.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Lights the ground around its cell, lets the light and alchemy totems act there, and burns down.
class torch final : public Component {
 public:
  /// Real seconds from being set to catching fire.
  static constexpr float kLightDelay = 0.6f;

  Ref<SpriteRenderer> sRenderer;
  Ref<ParticleEmitter> fireParticle;
  AudioClip torchSound;
  Sprite fireSprite;
  Sprite fireSprite2;

  void Spawn(Cell pos, int lightArea);

  /// The blocks of class T up to `range` steps from the centre, the nearest first.
  template <class T>
  static std::vector<T*> GetAreaBlocks(Cell centerPos, int range) {
    std::vector<T*> found;
    for (int ring = 0; ring <= range; ++ring) {
      for (Cell offset : CircleRangeData::GetRangePos(ring)) {
        if (T* block = GroundBlocks::BlockAt<T>(centerPos + offset)) found.push_back(block);
      }
    }
    return found;
  }

 private:
  void Light(int range);
  void PurifyPots(int range) const;
  void WeakenBlocks(int range) const;
  Routine Anim();

  Cell pos_{0, 0};
};

}  // namespace game
