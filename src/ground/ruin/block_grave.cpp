/*
 * Answers a hit with a spirit that drifts towards the nearest ghost or, when the search finds
 * none, with one point of damage. GetDamage starts the flight through animCor_, and the same
 * handle turns away further hits until the spirit has faded.
 */
#include "ground/ruin/block_grave.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/ruin/block_ghost.hpp"
#include "ground/tuning/depth.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kPointingReach = 3.5f;
constexpr float kPointingSpeed = 0.5f;

}  // namespace

AudioClip block_grave::digSound() const { return StoneDigSound(); }
AudioClip block_grave::destroySound() const { return StoneDestroySound(); }

void block_grave::GetDamage(int /*getDamage*/, float damageMulti, bool /*critical*/) {
  // Until the ghost tutorial has played, the grave neither points nor takes damage.
  if (animCor_.IsRunning() || !TutorialManager::TutorialPlayed(TutorialName::Ghost)) {
    return SoundManager::PlayOneShot(SoundList::Entity().outOfDigArea);
  }
  const block_ghost* ghost = GetTargetGhost();
  if (!ghost) return GroundBlockBase::GetDamage(1, damageMulti, false);
  TutorialManager::PlayTutorial(TutorialName::Grave, 1);
  SoundManager::PlayOneShot(ghostAppear, 0.5f);
  // Rank and cell go in by value, so the routine does not need the ghost to last until it ends.
  animCor_ = StartRoutine(GhostAnim(ghost->Rank(), ghost->pos));
}

const block_ghost* block_grave::GetTargetGhost() const {
  const block_ghost* nearest = nullptr;
  int nearestSqr = 0;
  for (int dx = -searchWidth; dx <= searchWidth; ++dx) {
    for (int dy = -searchHeight; dy <= searchHeight; ++dy) {
      const Cell cell = pos + Cell{dx, dy};
      const int sqr = dx * dx + dy * dy;
      // Skips cells in another band of kBandRows rows, then those no nearer than the best so far.
      // Squared distances are enough for the comparison.
      if (-cell.y / kBandRows != -pos.y / kBandRows || (nearest && sqr >= nearestSqr)) continue;
      if (const auto* ghost = GroundBlocks::BlockAt<block_ghost>(cell)) {
        nearest = ghost;
        nearestSqr = sqr;
      }
    }
  }
  return nearest;
}

Routine block_grave::GhostAnim(GhostRank rank, Cell cell) {
  ghostSRenderer->SetSprite(CommonData::Entity().GetGhostData(rank).miniSpirte).SetAlpha(1);
  ghostSRenderer->GetNode().SetPosition({0, 0}).SetTurn({0, cell.x > pos.x ? 180 : 0});
  ghostTM->SetPosition({0, -0.1f}).SetScale(0);
  co_await ScaleTo(ghostTM, 1, 0.3f).Eased(Ease::OutBack);

  const Tween sway = Shake(ghostSRenderer, 2, 0.1f, 1, 180, false).Loops(kForever);
  const Vec2 offset(cell - pos);
  // Cuts long offsets to 3.5 and keeps their direction: {6, 8} has length 10 and becomes {2.1,
  // 2.8}, a flight of 7 s at 0.5 a second. A nearer ghost is reached exactly.
  const Vec2 end = offset * std::min(1.f, kPointingReach / glm::length(offset));
  co_await MoveTo(ghostTM, end, kPointingSpeed).BySpeed();

  sway.Kill();
  co_await FadeTo(ghostSRenderer, 0, 0.7f).Delayed(0.2f);
}

void block_grave::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  if (byGimlo) BlockHitParticleCreator::PlayDestroyParticle(pos, debrisColor);
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
