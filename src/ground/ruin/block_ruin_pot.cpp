/*
 * Wears a pot down by hits and bombs, showing deeper cracks as it goes, and spills its contents
 * when it breaks. The pot type in the block info chooses the sprite, cracks, debris and drops.
 * Both kinds of damage lead to DestroyBlock, which drops the contents unless dropOb_ was cleared
 * by a purification.
 */
#include "ground/ruin/block_ruin_pot.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/tuning/cracks_data.hpp"
#include "ground/tuning/curse_info.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"

namespace game {
namespace {

constexpr int kBombDamage = 2;
constexpr float kBombGrace = 0.1f;

}  // namespace

AudioClip block_ruinPot::digSound() const { return SoundList::Entity().ruinPotHit; }
AudioClip block_ruinPot::destroySound() const { return SoundList::Entity().ruinPotDestroy; }

void block_ruinPot::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  modelSRenderer().SetSprite(
      CommonData::Entity().ruinPotSprites.at(static_cast<size_t>(GetInfoPotType(info))));
}

void block_ruinPot::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (--hp() <= 0) return BlockDestroyedByPlayer(false);
  SoundManager::PlayOneShot(digSound(), 0.5f);
  ShowDamage();
  DoShakeAgainstPlayer(model(), true);
}

void block_ruinPot::HitByBomb() {
  // Bombs going off within 0.1 s count as one. From 3 points the first leaves 1 and the next
  // brings -1, hence the test below for zero or less.
  if (std::exchange(invincible_, true)) return;
  DelayedCall(*this, kBombGrace, [this] { invincible_ = false; });
  hp() -= kBombDamage;
  if (hp() <= 0) return DestroyBlock(false);
  ShowDamage();
}

void block_ruinPot::ShowDamage() {
  ShowHpBar();
  // Callers come here only with 1 or 2 points left, so the second set of cracks means 1.
  const auto& cracks = hp() == 2 ? CracksData::Entity().ruinPots0 : CracksData::Entity().ruinPots1;
  crackSRen->SetSprite(cracks.at(static_cast<size_t>(Type())));
}

void block_ruinPot::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  if (byGimlo) {
    BlockHitParticleCreator::PlayDestroyParticle(
        pos, Type() == PotType::Curse ? curseDebrisColor : holyDebrisColor);
  }
  if (dropOb_) DropContents(byGimlo);
  GroundBlockBase::DestroyBlock(byGimlo);
}

void block_ruinPot::DropContents(bool byGimlo) const {
  const bool cursed = Type() == PotType::Curse;
  const TotemData* purifyTotem = TotemDataList::Entity().purifyTotem;
  // The totem works only on curse pots broken with byGimlo set, and swaps the whole count for a
  // single holy item.
  if (cursed && byGimlo && TotemDataExt::EffectActive(purifyTotem)) {
    totemEffectDisplay::PlayText(purifyTotem, false);
    return DropItemCreator::DropRuinHoly(pos);
  }
  const auto drop = cursed ? DropItemCreator::DropRuinCurse : DropItemCreator::DropRuinHoly;
  const int count = CurseInfo::Entity().GetPotDropCount(Type(), byGimlo, pos, PlayerCell());
  for (int i = 0; i < count; ++i) drop(pos);
}

bool block_ruinPot::TryLightPurifyCursePot() {
  if (IsGone() || Type() != PotType::Curse) return false;
  // Must come before DestroyBlock, which would otherwise drop the curses as well as the holy item.
  dropOb_ = false;
  DropItemCreator::DropRuinHoly(pos);
  DestroyBlock(true);
  // The action holds a copy of the clip, so it does not depend on the block just destroyed. The
  // random delay keeps pots purified together from sounding at one instant.
  DelayedCall(Random::Cosmetic().Float(0, 0.2f), [sound = destroySound()] {
    SoundManager::PlayOneShotRand(sound, 0.5f);
  }).Unscaled();
  return true;
}

}  // namespace game
