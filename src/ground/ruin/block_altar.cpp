/*
 * Runs an altar from its first hit to its payout of holy items. `GetDamage` steers it: a hidden
 * altar is revealed, a plain one breaks, and the others try to take their offering through
 * `TryOffer`. A successful offer starts `GhostAnim` or `EnchaAnim`, and both end in
 * `DestroyBlock`, which pays out and updates the save and the counter.
 */
#include "ground/ruin/block_altar.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/blocks/enchant_demand.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/light/player_light_up.hpp"
#include "ground/ruin/block_get_ghost.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/depth.hpp"
#include "player/hud/ruin/ground_altar_ui.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kBreakDelay = 0.3f;
constexpr float kDropInterval = 0.1f;

}  // namespace

// Derived from the cell alone, so the demand needs no storage and stays the same between calls.
// With 40 enchants, cell (3, -47) gives 50 % 40 = 10. A change in the number of enchants changes
// what existing altars ask for.
const EnchantData* block_altar::TargetEnchantAt(Cell pos) {
  return EnchantDataList::Get(std::abs(pos.x - pos.y) % EnchantDataList::Entity().DataSum());
}

// The ghost bonus is added before the big altar's factor. With a count of 4, a bonus of 2, a rank
// of value 2 and a factor of 1.5, a big ghost altar gives (4 + 4) * 1.5 = 12.
int block_altar::HolyCount(Cell info, GhostRank offered) {
  const CurseInfo& curse = CurseInfo::Entity();
  int count = curse.altarDropCount;
  if (GetInfoAltarType(info) == AltarType::Ghost)
    count += static_cast<int>(offered) * curse.altarDropGhostBonus;
  return GetInfoBigAltar(info) ? RoundToInt(curse.bigAltarMulti * static_cast<float>(count))
                               : count;
}

AudioClip block_altar::digSound() const { return StoneDigSound(); }
AudioClip block_altar::destroySound() const { return StoneDestroySound(); }

void block_altar::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  revealed_ = GetInfoAltarType(info) == AltarType::Normal;
  // `at` throws if `markSprites` has no entry for the type.
  altarMark->SetSprite(markSprites.at(static_cast<size_t>(GetInfoAltarType(info))));
  altarMark->GetNode().SetScale(revealed_ ? 1 : 0);
  if (GetInfoBigAltar(info)) modelSRenderer().SetSprite(bigAltarSprite);
}

// The strength of the hit is ignored. The hit that reveals an altar does nothing else, so an
// offering takes a further hit. An unmet demand, or a hit during the animation, gives just the dig
// sound.
void block_altar::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (!revealed_) return Reveal();
  if (Type() == AltarType::Normal) return DestroyBlock(true);
  if (!whileAnim_ && TryOffer()) return;
  SoundManager::PlayOneShotRand(digSound());
}

void block_altar::Reveal() {
  revealed_ = true;
  ScaleTo(altarMark, 1, 0.5f).Eased(Ease::OutBack);
  SoundManager::PlayOneShot(markActiveSound);
  if (Type() == AltarType::Encha) enchaText->TargetEnchantTextAnim(TargetEnchantAt(pos));
}

bool block_altar::TryOffer() {
  const bool wantsGhost = Type() == AltarType::Ghost;
  if (!wantsGhost) enchaText->TargetEnchantTextAnim(TargetEnchantAt(pos));
  // Stays true once an offer is accepted, so further hits cannot spend a second ghost or start a
  // second routine. A refused offer leaves it false and the altar can be tried again.
  whileAnim_ =
      wantsGhost ? GeneralBagGhost::HaveGhost() : EnchantDemand::IsMet(TargetEnchantAt(pos));
  if (whileAnim_) StartRoutine(wantsGhost ? GhostAnim() : EnchaAnim());
  return whileAnim_;
}

Routine block_altar::GhostAnim() {
  // Must be stored before `DestroyBlock`, which passes it to `HolyCount`.
  setGhostRank_ = co_await blockGetGhostCreator::SendGhostInto(model());
  co_await Seconds(kBreakDelay);
  DestroyBlock(true);
}

Routine block_altar::EnchaAnim() {
  EnchantDemand::Announce(TargetEnchantAt(pos));
  SoundManager::PlayOneShot(SoundList::Entity().unlockBoxSound);
  altarMark->SetSprite(markLockOpenSprite);
  co_await TweenMethod::DoBeat(altarMark, 1.1f, 0.2f);
  co_await Seconds(kBreakDelay);
  DestroyBlock(true);
}

void block_altar::DestroyBlock(bool byGimlo) {
  // Keeps a second call from paying out and counting the altar twice.
  if (IsGone()) return;
  groundAltarUI& counter = groundAltarUI::Entity();
  if (!TutorialManager::TutorialPlayed(TutorialName::Altar)) {
    TutorialManager::PlayTutorial(TutorialName::Altar, 1);
    counter.GetNode().SetActive(true);
  }
  const int count = HolyCount(blockInfo(), setGhostRank_);
  for (int i = 0; i < count; ++i) {
    // The cell is copied because the later drops fall after the block is gone: the fourth comes at
    // 0.3 seconds.
    DelayedCall(static_cast<float>(i) * kDropInterval, [cell = pos] {
      DropItemCreator::DropRuinHoly(cell);
    }).Unscaled();
  }

  BlockHitParticleCreator::PlayDestroyParticle(pos, debrisColor);
  SoundManager::PlayOneShot(destroySound());
  playerLightUp::LightUp(pos);
  // Counted before `UpdateDisplay`, so that the refresh comes after the new total is in the save
  // data.
  ++SaveManager::saveDataGroundOtherRuin->destroyedAltarCounts[YPosToHundredLayer(pos.y)];
  counter.UpdateDisplay();
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
