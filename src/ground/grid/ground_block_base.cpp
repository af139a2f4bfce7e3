/*
 * Takes a block from its first hit to its removal. A hit lowers the hit points: a survivor shows
 * its bar, while a broken block lights its surroundings and ends in `DestroyBlock`, which the
 * default bomb hit calls directly. The saved cell and the grid slot are emptied at once, though
 * the object itself lives until the frame ends. The bar and the collider are on loan from pools,
 * so removal hands both back.
 */
#include "ground/grid/ground_block_base.hpp"

#include "core/sound/sound_manager.hpp"
#include "core/util/direction.hpp"
#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/feedback/block_hp_bar.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/grid/block_box_collider.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/player_light_up.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kDigVolume = 0.5f;
constexpr float kCriticalDigPitch = 1.15f;
constexpr float kCriticalDestroyPitch = 1.3f;
constexpr float kShakeSpeed = 3;
constexpr float kShakePower = 0.06f;
constexpr float kMaxCursedHp = 1.5e9f;
constexpr int kMaxDestroyedCount = 999'999'999;

// A difference in columns wins over one in rows: from (2, -3) to (3, -5) gives Right. In one
// column a coin toss picks the side if only horizontal is allowed.
Direction DirectionAway(Cell from, Cell to, bool onlyHorizontal) {
  if (to.x != from.x) return to.x > from.x ? Direction::Right : Direction::Left;
  if (onlyHorizontal) return Random::Cosmetic().Int(0, 2) == 0 ? Direction::Left : Direction::Right;
  return to.y < from.y ? Direction::Down : Direction::Up;
}

}  // namespace

void GroundBlockBase::Set(int xPos, int yPos, Cell /*info*/) {
  pos = {xPos, yPos};
  GetNode().SetPosition(Vec2(pos));
}

// With 80 points stored and a maximum that has fallen to 50, a hit of 20 leaves 30, not 60.
void GroundBlockBase::GetDamage(int getDamage, float /*damageMulti*/, bool critical) {
  // The maximum can fall between two hits, as the curse lifts.
  hp() = std::min(hp(), maxHp()) - getDamage;
  if (critical) CriticalParticleCreator::PlayCriticalParticle(pos);
  if (hp() <= 0) return BlockDestroyedByPlayer(critical);

  if (critical) {
    SoundManager::PlayOneShotPitch(digSound(), kCriticalDigPitch, kDigVolume);
  } else {
    SoundManager::PlayOneShot(digSound(), kDigVolume);
  }
  ShowHpBar();
}

void GroundBlockBase::BlockDestroyedByPlayer(bool criticalSound) {
  if (criticalSound) {
    SoundManager::PlayOneShotPitch(destroySound(), kCriticalDestroyPitch);
  } else {
    SoundManager::PlayOneShotRand(destroySound());
  }
  // Runs while this cell is still saved as filled, so the shadows' collider checks do not count it
  // as open yet. `DestroyBlock` then serves the neighbours itself.
  playerLightUp::LightUp(pos);
  DestroyBlock(true);
}

void GroundBlockBase::DestroyBlock(bool byGimlo) {
  // A second call in the same frame must not count the block twice.
  if (IsGone()) return;
  int& destroyedCount = SaveManager::saveDataStatistics->BlockDestroyedCount;
  // Capping before adding holds the count at the limit: 999,999,999 becomes 999,999,998, then
  // 999,999,999 again.
  destroyedCount = std::min(destroyedCount, kMaxDestroyedCount - 1) + 1;

  GetNode().Destroy();
  blockInfo() = GetBlockValueBase(BlockType::Empty);
  // The node outlives this call, so the slot is cleared here for `BlockAt` to return null straight
  // away.
  if (auto* held = GroundBlocks::Entity().blocks.Find(pos)) *held = nullptr;
  ReleaseHpBar();
  if (blockCollider_) blockCollider_->Deactivate();

  if (!byGimlo) return;
  for (Cell step : DirectionExt::DirV2IntListNoUp) {
    GroundBlockBase* neighbour = GroundBlocks::BlockAt(pos + step);
    if (neighbour && neighbour->NeedBoxCollider()) neighbour->SetBlockCollider();
  }
}

// Filled on first use because `maxHp` is virtual and may depend on what `Set` stored.
int& GroundBlockBase::hp() {
  if (!hpVal_) hpVal_ = maxHp();
  return *hpVal_;
}

Cell& GroundBlockBase::blockInfo() const { return GroundBlocks::InfoAt(pos); }

SpriteRenderer& GroundBlockBase::modelSRenderer() const {
  return model().Require<SpriteRenderer>();
}

bool GroundBlockBase::NeedBoxCollider() const {
  if (blockCollider_) return false;
  const BlockType type = GetInfoBlocktype(blockInfo());
  return type == BlockType::NormalBlock || type == BlockType::HealBlock || type == BlockType::Crate;
}

// Callers ask `NeedBoxCollider` first: a second loan would overwrite the reference to the first,
// which this block could then no longer return.
void GroundBlockBase::SetBlockCollider() {
  blockCollider_ = blockBoxColliderCreator::Entity().SetCollider(pos);
}

bool GroundBlockBase::IsModeRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }

// An effect of 50 turns 200 points into 300. The cap applies before rounding, so the result still
// fits an int.
int GroundBlockBase::AddCurseHpEffect(int defaultHP) {
  const auto base = static_cast<float>(defaultHP);
  const float multiplier = 1 + static_cast<float>(GeneralBagCurse::GetCurrentHPEffect()) / 100;
  return RoundToInt(std::min(multiplier * base, kMaxCursedHp));
}

void GroundBlockBase::DoShakeAgainstPlayer(Node& targetTM, bool shakeOnlyHorizontal) {
  const Cell playerPos = PlayerManager::Entity().playerPos;
  const Direction away = DirectionAway(playerPos, pos, shakeOnlyHorizontal);
  DoShake(targetTM, DirectionExt::ToV2(away), kShakePower);
}

void GroundBlockBase::DoShake(Node& targetTM, Vec2 dir, float power) {
  shakeTween_.SetTween(MoveTo(targetTM, dir * power, kShakeSpeed).Relative().BySpeed().Yoyo());
}

void GroundBlockBase::ShowHpBar() {
  if (!blockHpBar_) blockHpBar_ = BlockHpBarCreator::GetHpBar(pos);
  blockHpBar_->SetHp(hp(), maxHp());
}

void GroundBlockBase::ReleaseHpBar() {
  if (blockHpBar_) blockHpBar_->EndUse();
  blockHpBar_ = nullptr;
}

}  // namespace game
