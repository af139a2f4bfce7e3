/*
 * Handles the breaking of an artifact room's walls, roof and chest. Walls and roof share
 * `LightUpRoom`, which lights the whole room from the data in a cell's info. Roof and chest share
 * `RoomStonework`, which counts hits instead of damage; each adds its own `DestroyBlock`, guarded
 * by `IsGone` so that its effects happen once.
 */
#include "ground/ruin/block_artifact_room.hpp"

#include "core/sound/sound_list.hpp"
#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/ruin/block_mummy.hpp"
#include "player/stats/chance.hpp"

namespace game {
namespace {

constexpr int kOreCaseChance = 25;

}  // namespace

void block_artifactRoom::LightUpRoom(Cell info, Cell blockPos) {
  const auto [low, width] = GetInfoRoomData(info);
  // Both corners are inclusive: a room of width 5 with its low x at 10 ends at 14, and the loop
  // runs from 9 to 15.
  const Cell high = low + Cell{width - 1, kRoomHeight - 1};
  const bool onSide = blockPos.x == low.x || blockPos.x == high.x;
  // A corner touches no inner cell by a side, so breaking it opens no view into the room.
  if (onSide && (blockPos.y == low.y || blockPos.y == high.y)) return;

  for (int x = low.x - 1; x <= high.x + 1; ++x) {
    for (int y = low.y - 1; y <= high.y + 1; ++y) {
      shadow* darkness = GroundShadows::Entity().ShadowAt({x, y});
      if (!darkness) continue;
      const bool inside = x >= low.x && x <= high.x && y >= low.y && y <= high.y;
      // The ring of one cell around the room is lit by half, which softens the edge.
      inside ? darkness->LightUp(true) : darkness->LightUpHalf(true);
    }
  }
}

void block_artifactRoom::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  // Done while the block still stands, as in the roof's version, since it reads the block's info.
  LightUpRoom(blockInfo(), pos);
  block_healBlock::DestroyBlock(byGimlo);
}

AudioClip RoomStonework::digSound() const { return SoundList::Entity().artifactDamage; }
AudioClip RoomStonework::destroySound() const { return SoundList::Entity().artifactDestroy; }

void RoomStonework::GetDamage(int /*getDamage*/, float damageMulti, bool critical) {
  // The given damage is replaced by 1, or 2 for a critical. From 3 points, a plain hit leaves 2
  // and the light crack, a critical leaves 1 and the deep one.
  GroundBlockBase::GetDamage(critical ? 2 : 1, damageMulti, critical);
  if (IsGone()) return;
  if (!critical) BlockHitParticleCreator::PlayDamageParticle(pos, blockColor);
  crackSRen->SetSprite(hp() == 2 ? lightCrack : deepCrack);
}

void block_artifactRoomOpen::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  block_artifactRoom::LightUpRoom(blockInfo(), pos);
  BlockHitParticleCreator::PlayDestroyParticle(pos, blockColor);
  GroundBlockBase::DestroyBlock(byGimlo);
}

void block_ruinBox::GetDamage(int getDamage, float damageMulti, bool critical) {
  RoomStonework::GetDamage(getDamage, damageMulti, critical);
  // A chest that has just broken is not shaken.
  if (!IsGone()) DoShakeAgainstPlayer(model(), true);
}

void block_ruinBox::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  BlockHitParticleCreator::PlayDestroyParticle(pos, blockColor);
  // The number of coins is rolled once, before the loop, and counted down.
  for (int left = Random::Int(5, 7); left > 0; --left)
    DropItemCreator::DropRuinCoin(pos, true, false);
  if (RollPercent(kOreCaseChance)) block_mummy::TryDropOreCase(pos);
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
