/*
 * Runs a seal block that heals to full a set time after its first hit unless it is broken before.
 * GetDamage starts HealAnim once per round; the growing overlay calls Heal when it is done, and
 * Heal clears `whileHeal_` so that the next hit starts a new round. The seal info for the row
 * gives the hit points and the colour.
 */
#include "ground/blocks/block_heal_block.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/feedback/damage_text.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/light/player_light_up.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/hud/seal/ground_seal_ball_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kGrowDelay = 0.75f;
constexpr float kRuinGrowDelay = 0.1f;
constexpr float kRuinHealTime = 5;
/// Particles a second, by the seal balls found.
constexpr std::array kParticleRates{20.f, 5.f, 4.f, 2.f};
constexpr float kParticleLead = 0.85f;
constexpr float kFullBarStay = 10;

}  // namespace

// Worked out anew on each call, so on the ruin stage the maximum can change while the block
// stands.
int block_healBlock::maxHp() const {
  const int sealHp = CurrentGroundInfo().GetSealInfoByY(pos.y).sealBlockHp;
  return IsModeRuin() ? AddCurseHpEffect(sealHp) : sealHp;
}

AudioClip block_healBlock::digSound() const { return StoneDigSound(); }
AudioClip block_healBlock::destroySound() const { return StoneDestroySound(); }
Color block_healBlock::SealColor() const {
  return CurrentGroundInfo().GetSealInfoByY(pos.y).sealColor;
}

void block_healBlock::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  // Only the hue comes from the seal; each renderer keeps its own alpha.
  markSRenderer->SetColor(SealColor().WithAlpha(markSRenderer->Alpha()));
  animOb->SetColor(SealColor().WithAlpha(animOb->Alpha()));
  if (!IsModeRuin()) return;
  modelSRenderer().SetSprite(ruinSprite);
  trimSRenderer->SetSprite(CommonData::Entity().healBlockRuin1);
}

void block_healBlock::GetDamage(int getDamage, float damageMulti, bool critical) {
  // A new hit cancels the removal of the bar that the last healing scheduled.
  hpbarDestroyTween_.Kill();
  // The flag keeps later hits from restarting the countdown, so the time runs from the first hit
  // of the round.
  if (!whileHeal_) HealAnim();
  BlockDamageTextCreator::SetText(getDamage, pos, damageMulti, critical);
  GroundBlockBase::GetDamage(getDamage, damageMulti, critical);
}

void block_healBlock::HealAnim() {
  whileHeal_ = true;
  float delay = kRuinGrowDelay;
  float healTime = kRuinHealTime;
  if (!IsModeRuin()) {
    const int balls = GeneralBagSealBall::GetCount(CurrentGroundInfo().YPosToSealIndex(pos.y));
    groundSealBallUI::Entity().ShakeBalls(balls);
    delay = kGrowDelay;
    // Two balls give 2 + 1.5 * 2 = 5 seconds.
    healTime = HealTimeBase + HealTimePlus * static_cast<float>(balls);
    PlayHealParticle(balls, healTime);
  }
  // The delay is taken out of the growth, so both together last healTime: for 5 seconds, 0.75 of
  // waiting and 4.25 of growing.
  ScaleTo(animOb, 1, healTime - delay).Linear().Delayed(delay).OnComplete([this] { Heal(); });
}

void block_healBlock::PlayHealParticle(int balls, float healTime) {
  if (!healParticle_) healParticle_ = Instantiate(healParticleTemplate, GetNode());
  healParticle_->settings.color = {SealColor(), SealColor().WithAlpha(0.6f)};
  // The index is capped at the last entry, so three balls or more all give 2 particles a second.
  healParticle_->settings.rate = kParticleRates[std::min<size_t>(balls, kParticleRates.size() - 1)];
  healParticle_->Play();
  // Emission ends shortly before the healing: with no balls, at 2 - 0.85 = 1.15 seconds.
  DelayedCall(*this, healTime - kParticleLead, [this] { healParticle_->Stop(); });
}

void block_healBlock::Heal() {
  // The block may have been broken while the overlay was growing.
  if (IsGone()) return;
  // A curse that lifted meanwhile leaves the block above its new maximum.
  BlockDamageTextCreator::SetHealText(std::max(0, maxHp() - hp()), pos);
  hp() = maxHp();
  ShowHpBar();
  ForgetHp();

  // The overlay returns to nothing so that it can grow again in the next round.
  animOb->GetNode().SetScale(0);
  whileHeal_ = false;
  ScaleTo(animObParent, 1.1f, 0.1f).Eased(Ease::InOutQuad).Yoyo();
  SoundManager::PlayOneShot(SoundList::Entity().healBlockSound);
  hpbarDestroyTween_ = DelayedCall(*this, kFullBarStay, [this] { ReleaseHpBar(); }).Unscaled();

  if (TutorialManager::TutorialPlayed(TutorialName::HealBlock)) return;
  TutorialManager::PlayTutorial(TutorialName::HealBlock, 0.5f);
  groundSealBallUI::Entity().GetNode().SetActive(true);
}

void block_healBlock::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  if (byGimlo) OnGimlolDestroyHealblockListener.Raise(pos);
  if (healParticle_) {
    healParticle_->Stop();
    // The particles move to the block's parent, keeping their place in the world, so those in
    // flight can outlast the block. The delayed removal is tied to their own node for the same
    // reason.
    Node& motes = healParticle_->GetNode().SetParent(*GetNode().Parent(), Node::Keep::World);
    DelayedCall(motes, 2, [&motes] { motes.Destroy(); });
  }
  GroundBlockBase::DestroyBlock(byGimlo);
  BlockHitParticleCreator::PlayDestroyParticle(pos, SealColor());
}

void block_healBlock::AutoDestoy() {
  DestroyBlock(false);
  playerLightUp::LightUp(pos);
}

}  // namespace game
