/*
 * Runs a ghost block from placement to its end. While awake it bobs and swaps between two frames;
 * a hit or a bomb moves it towards destruction. The rank read from the cell picks the sprites, the
 * particle and the dropped ghost, while isFine_ picks the healthy or the weak pair of frames. A
 * ghost ended by bombs goes through DestroyBlock(false), which drops nothing.
 */
#include "ground/ruin/block_ghost.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "engine/base/random.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kFrameTime = 0.8f;
constexpr float kBombGrace = 0.1f;

}  // namespace

AudioClip block_ghost::digSound() const { return WoodDigSound(); }
AudioClip block_ghost::destroySound() const { return SoundList::Entity().ghostDestroy; }

void block_ghost::Set(int xPos, int yPos, Cell info) {
  rank_ = GetInfoGhostRank(info);
  // Needs rank_ from the line above, as ShowFrame looks the sprites up by it.
  ShowFrame(false);
  particle->settings.sprites = {CommonData::Entity().GetGhostData(rank_).miniSpirte};
  ShiningBlock::Set(xPos, yPos, info);
}

void block_ghost::SetShine(bool /*modeShine*/, int activeCount) {
  particle->settings.lifetime = 10 * static_cast<float>(activeCount) + 3.5f;
}

void block_ghost::OnWake() {
  idleCor_ = StartRoutine(Idle());
  moveTween_ = MoveYTo(model(), 0.1f, 2.9f)
                   .Relative()
                   .Linear()
                   .Yoyo(kForever)
                   .Delayed(Random::Cosmetic().Float(0, 2));
}

void block_ghost::OnSleep() {
  idleCor_.Stop();
  // Rewinding first puts the model back: the next OnWake starts a relative move from wherever the
  // model stands, and the offsets would add up.
  moveTween_.Rewind().Kill();
}

Routine block_ghost::Idle() {
  co_await Seconds(Random::Cosmetic().Float(0, 3) + kFrameTime);
  for (bool second = false;; second = !second) {
    ShowFrame(second);
    co_await Seconds(kFrameTime);
  }
}

void block_ghost::ShowFrame(bool second) {
  const CommonData::GhostData& ghost = CommonData::Entity().GetGhostData(rank_);
  const Sprite& fine = second ? ghost.stageSpriteFine1 : ghost.stageSpriteFine0;
  const Sprite& weak = second ? ghost.stageSpriteWeak1 : ghost.stageSpriteWeak0;
  modelSRenderer().SetSprite(isFine_ ? fine : weak);
}

void block_ghost::GetDamage(int /*getDamage*/, float damageMulti, bool critical) {
  GroundBlockBase::GetDamage(1, damageMulti, critical);
}

void block_ghost::HitByBomb() {
  // Blasts within 0.1 s of the first count as one, so overlapping bombs cannot weaken and destroy
  // the ghost together.
  if (std::exchange(invincible_, true)) return;
  if (!isFine_) return DestroyBlock(false);
  DelayedCall(*this, kBombGrace, [this] { invincible_ = false; });
  isFine_ = false;
  ShowFrame(false);
}

void block_ghost::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  TutorialManager::PlayTutorial(TutorialName::Ghost, 1.7f);
  if (rank_ != GhostRank::Zero && TutorialManager::TutorialPlayed(TutorialName::HaniwaEncha)) {
    TutorialManager::PlayTutorial(TutorialName::GhostRank, 1.5f);
  }
  if (byGimlo) DropItemCreator::DropGhost(pos, rank_);
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
