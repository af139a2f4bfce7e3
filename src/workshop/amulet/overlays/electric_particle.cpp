/*
 * Emits a spark on the cells of newly powered chips and plays one sound for the whole group. The
 * cells come from the lists that `StageCells` has worked out, and the sprite depends on whether
 * the amulet's power is at its maximum.
 */
#include "workshop/amulet/overlays/electric_particle.hpp"

#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"

namespace game::AmuletMenu {
namespace {

constexpr size_t kSeveralCells = 8;
constexpr size_t kManyCells = 15;

}  // namespace

void electricParticle::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                                     const StageCells& cells) {
  if (type == UpdateType::OnRemoveOre || type == UpdateType::OnPurify) return;
  const bool full = amulet.CurrentPowerCount() == amulet.MaxPowerCount();
  for (Cell cell : cells.newElectedTileList) Spark(cell, full);
  for (Cell cell : cells.newElectedPlugList) Spark(cell, full);

  // Tiles and plugs count together, and a cell listed for two chips counts twice. A total of 7
  // plays the first clip, 8 to 14 the second, 15 or more the third, and 0 none.
  const size_t count = cells.newElectedTileList.size() + cells.newElectedPlugList.size();
  if (count >= kManyCells) {
    SoundManager::PlayOneShotRand(electSounds[2]);
  } else if (count >= kSeveralCells) {
    SoundManager::PlayOneShotRand(electSounds[1], 0.8f);
  } else if (count > 0) {
    SoundManager::PlayOneShotRand(electSounds[0]);
  }
}

void electricParticle::PlayFullsetParticle(const AmuletInfo& amulet) {
  for (Cell cell : particles.Cells()) {
    if (ChipAt(amulet.setOreStatsList, cell)) Spark(cell, true);
  }
}

void electricParticle::Spark(Cell cell, bool full) {
  particles[cell]->settings.sprites = {full ? particleSpriteFull : particleSprite};
  particles[cell]->Emit(1);
}

}  // namespace game::AmuletMenu
