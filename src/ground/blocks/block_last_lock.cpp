/*
 * Runs a row of armoured locks. Each armour maps its column to one enchant task and one saved
 * flag, and a hit opens its padlock when EnchantDemand is met. Once all saved flags are true, a
 * hit on any armour strips the whole row through lockBlockList_. From then on hits wear down the
 * blocks themselves, and the first to break sets off its neighbours.
 */
#include "ground/blocks/block_last_lock.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/enchant_demand.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kChainDelay = 0.15f;

const NormalBlockData& baseBlockData() { return *NormalBlockDataList::Get(0); }
std::vector<bool>& OpenPadlocks() { return SaveManager::saveDataGeneral->lastEnchantTaskUnlocked; }
bool allLockUnlocked() { return std::ranges::count(OpenPadlocks(), false) == 0; }

}  // namespace

void lastLockBlockArmor::Set(Cell pos) {
  const auto count = static_cast<int>(GroundInfo::Entity().lockEnchantTaskList.size());
  // Column 0 falls on the middle of the task list: with 5 tasks, x from -2 to 2 gives 0 to 4, and
  // x = 3 is held at 4. The list needs at least one task, or the upper bound drops below the
  // lower.
  lockIndex_ = std::clamp(pos.x + count / 2, 0, count - 1);
  lockSRenderer->GetNode().SetActive(!unlocked());
  if (lockIndex_ == 0) armorSRenderer->SetSprite(armorSpriteL);
  if (lockIndex_ == count - 1) armorSRenderer->SetSprite(armorSpriteR);
}

const EnchantData* lastLockBlockArmor::lockEnchantData() const {
  return GroundInfo::Entity().lockEnchantTaskList[lockIndex_];
}

bool lastLockBlockArmor::unlocked() const { return OpenPadlocks().at(lockIndex_); }

// The hit that opens the last padlock leaves the armour on; it takes one more hit, on any armour,
// to strip the row.
void lastLockBlockArmor::GetDamage() {
  if (!unlocked()) return TryUnlock();
  if (!allLockUnlocked()) return SoundManager::PlayOneShot(SoundList::Entity().hitBedRock);
  block_lastLockBlock::RemoveAllArmor();
  SoundManager::PlayOneShot(SoundList::Entity().digOre, 2);
}

void lastLockBlockArmor::TryUnlock() {
  const EnchantData* enchant = lockEnchantData();
  enchaText->TargetEnchantTextAnim(enchant);
  if (!EnchantDemand::IsMet(enchant)) {
    SoundManager::PlayOneShot(SoundList::Entity().hitBedRock);
    lockShakeTween_.SetTween(Shake(lockSRenderer, 1, 0.1f));
    return;
  }
  SoundManager::PlayOneShot(SoundList::Entity().unlockBoxSound);
  ScaleTo(lockSRenderer, 0, 0.3f).Eased(Ease::InBack);
  OpenPadlocks().at(lockIndex_) = true;
  EnchantDemand::Announce(enchant);
}

AudioClip block_lastLockBlock::digSound() const { return baseBlockData().GetDigSound(); }
AudioClip block_lastLockBlock::destroySound() const { return baseBlockData().GetDestroySound(); }

void block_lastLockBlock::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  lastLockBlockArmor->Set(pos);
  lockBlockList_->emplace_back(this);
}

void block_lastLockBlock::OnDestroy() { std::erase(*lockBlockList_, this); }

void block_lastLockBlock::RemoveAllArmor() {
  for (const auto& lock : *lockBlockList_) lock->RemoveArmor();
}

void block_lastLockBlock::RemoveArmor() {
  // Cleared before the animation, so hits count against the block while the armour is still
  // falling.
  armored_ = false;
  const Ref<SpriteRenderer> armor = lastLockBlockArmor->armorSRenderer;
  MoveYTo(armor, -1, 1).Relative();
  // Waits 0.7 s and lasts 0.3 s, so the fade ends together with the 1 s drop.
  FadeTo(armor, 0, 0.3f).Delayed(0.7f);
}

void block_lastLockBlock::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (armored_) return lastLockBlockArmor->GetDamage();
  // Strength is ignored: each hit takes one of the 3 hp.
  if (--hp() <= 0) return DestroyBlock(true);
  SoundManager::PlayOneShot(digSound(), 0.5f);
  BlockHitParticleCreator::PlayDamageParticle(pos, baseBlockData().blockColor);
  ShowHpBar();
}

void block_lastLockBlock::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  SoundManager::PlayOneShot(destroySound());
  BlockHitParticleCreator::PlayDestroyParticle(pos, baseBlockData().blockColor);
  // Captures the cell by value, so the delayed call does not touch this block. From x = 0 the
  // break reaches 1 and -1 after 0.15 s, then 2 and -2 after 0.3 s.
  DelayedCall(kChainDelay, [cell = pos, byGimlo] {
    for (const int side : {-1, 1}) {
      auto* next = GroundBlocks::BlockAt<block_lastLockBlock>(cell + Cell{side, 0});
      if (next) next->DestroyBlock(byGimlo);
    }
  }).Unscaled();
  GroundBlockBase::DestroyBlock(byGimlo);
}

}  // namespace game
