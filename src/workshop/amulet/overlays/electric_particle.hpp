#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game::AmuletMenu {

/// Sparks on the cells that power has just reached, with a crackle that grows with their number.
class electricParticle final : public StageDisplayClass {
 public:
  Array2D<Ref<ParticleEmitter>> particles;
  /// For a few cells, for several and for many.
  std::array<AudioClip, 3> electSounds;
  Sprite particleSprite;
  Sprite particleSpriteFull;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;
  /// One spark on every cell under a chip.
  void PlayFullsetParticle(const AmuletInfo& amulet);

 private:
  void Spark(Cell cell, bool full);
};

}  // namespace game::AmuletMenu
