/*
 * Runs a pedestal that cycles through the amulets of its depth. Set picks the pedestal's picture
 * and starts CycleTargets, which keeps the amulet on show in two fields. DestroyBlock builds the
 * drop from the same fields, so the moment of breaking decides the prize.
 */
#include "ground/blocks/block_amulet_statue.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/items/amulet_creator.hpp"

namespace game {
namespace {

constexpr int kOresPerGround = 5;
constexpr int kOresPerRuinLayer = 2;
constexpr float kShowTime = 3;

// Off the ruin stage, indices start at 1 with five to each stretch of kGroundRows rows: 1 to 5 in
// the first, 6 to 10 in the second.
int FirstCandidate(int y, bool isRuin) {
  if (isRuin) return GroundInfoRuin::OreStartIndex + kOresPerRuinLayer * YPosToHundredLayer(y);
  return kOresPerGround * (-y / kGroundRows) + 1;
}

}  // namespace

AudioClip block_amuletStatue::digSound() const { return SoundList::Entity().artifactDamage; }
AudioClip block_amuletStatue::destroySound() const { return SoundList::Entity().artifactDestroy; }

void block_amuletStatue::Set(int xPos, int yPos, Cell info) {
  ShiningBlock::Set(xPos, yPos, info);
  const std::vector<Sprite>& stages = IsModeRuin() ? stageRuinSprites : stageNormalSprites;
  const int pick = Random::Cosmetic().Int(0, static_cast<int>(stages.size()));
  modelSRenderer().SetSprite(IsAllGold(info) ? stageAllGoldSprite : stages[pick]);
  if (HaveGoldStatue(info)) particle->settings.size = {0.9f, 1.3f};
  StartRoutine(CycleTargets(info));
}

void block_amuletStatue::OnWake() {
  // The two moves are relative and cancel out, so each loop ends where it began. OnSleep rewinds
  // before it kills the tween, so no partial offset is carried into the next wake.
  bobTween_ = Sequence(*this)
                  .Append(MoveYTo(floatTM, 0.07f, 1.5f).Relative())
                  .Append(MoveYTo(floatTM, -0.07f, 1.5f).Relative())
                  .Loops(kForever);
}

void block_amuletStatue::SetShine(bool /*modeShine*/, int activeCount) {
  const auto copies = static_cast<float>(activeCount);
  // Each active copy triples the particle rate: none gives 0.45 to 0.9, one gives 1.35 to 2.7. The
  // radius grows by 6 a copy.
  const float plenty = std::pow(3.f, copies);
  particle->settings.rate = {0.45f * plenty, 0.9f * plenty};
  particle->settings.radius = 6 * copies + 0.45f;
}

Routine block_amuletStatue::CycleTargets(Cell info) {
  const bool isRuin = IsModeRuin();
  const int count = isRuin ? kOresPerRuinLayer : kOresPerGround;
  Node& amulet = amuletSRen->GetNode();
  for (int place = 0;; place = (place + 1) % count) {
    targetAmuletData_ = OreAmuletDataList::Get(FirstCandidate(pos.y, isRuin) + place);
    // Unless the whole statue is gold, at most one place in the round is.
    targetAmuletIsGold_ = IsAllGold(info) || GetInfoGoldIndex(info) == place;
    amulet.SetPosition(targetAmuletData_->GetCenterPos(amulet));
    const Material& stone = isRuin ? ruinMat : normalMat;
    amuletSRen->SetSprite(targetAmuletData_->yokoSkinSprite)
        .SetMaterial(targetAmuletIsGold_ ? goldMat : stone);
    co_await Seconds(kShowTime);
  }
}

void block_amuletStatue::GetDamage(int /*getDamage*/, float damageMulti, bool critical) {
  // The damage passed in is replaced by 1, which is all the hit points there are.
  GroundBlockBase::GetDamage(1, damageMulti, critical);
}

void block_amuletStatue::DestroyBlock(bool byGimlo) {
  // A block that is already gone must not pay out a second amulet.
  if (IsGone()) return;
  if (byGimlo && targetAmuletIsGold_) SoundManager::PlayOneShot(goldAmuletDestroySound, 0.7f);
  GroundBlockBase::DestroyBlock(byGimlo);
  BlockHitParticleCreator::PlayDestroyParticle(pos,
                                               IsModeRuin() ? ruinDebrisColor : normalDebrisColor);
  // This needs the amulet data that CycleTargets fills in on its first pass; until then the
  // pointer is null.
  DropItemCreator::DropAmulet(
      pos, AmuletCreator::CreateAmuletInfo(targetAmuletData_->BaseOreData(), targetAmuletIsGold_));
}

}  // namespace game
