/*
 * Gives ground blocks their look, wear, drops and chain breaking, nearly all of it derived from
 * the packed blockInfo() cell. A block's kind, and with it its maximum hp, sounds and sprite, is
 * looked up from that cell on each call, so changing the id in the cell changes them all at once.
 * Damage passes through the ore reduction to the base, while destruction drops the attachment
 * first and may then spread to neighbours. Alchemy rewrites the id in place and carries the wear
 * over to the softer kind.
 */
#include "ground/blocks/block_normal.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/block/normal_block_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/direction.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/blocks/normal_block_scene.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/damage_text.hpp"
#include "ground/feedback/hit_particles.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/light/player_light_up.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kTopRow = -1;
constexpr float kOreDamageShare = 0.65f;
constexpr float kOreVolume = 0.65f;
constexpr float kShakePower = 0.04f;
constexpr int kExProofRange = 8;
constexpr int kAlchemyGlintChance = 40;

enum class ExProofTotemAreaType { OutOfArea, TotemArea, BlessArea };

// Works on squared distances, so no root is needed. With a bless value of 2 the outer radius is
// 10: a block 6 across and 7 down is at 85, beyond 64 but within 100, which gives BlessArea.
ExProofTotemAreaType ExProofAreaOf(Cell pos, const TotemData* totem) {
  using enum ExProofTotemAreaType;
  if (!TotemDataExt::EffectActive(totem)) return OutOfArea;
  const int sqrDistance = SqrDistanceToPlayer(pos);
  if (sqrDistance <= kExProofRange * kExProofRange) return TotemArea;
  const int blessedRange = kExProofRange + TotemDataExt::BlessValue(totem);
  return sqrDistance <= blessedRange * blessedRange ? BlessArea : OutOfArea;
}

/// Never close to an axis.
Vec2 RandomSlant() {
  const auto part = [] {
    RandomStream& random = Random::Cosmetic();
    return random.Float(0.5f, 1) * (random.Int(0, 2) == 0 ? -1.f : 1.f);
  };
  // Both parts lie between 0.5 and 1 in size, so even the most uneven pair, 0.5 to 1, points about
  // 27 degrees away from the nearer axis.
  return glm::normalize(Vec2{part(), part()});
}

}  // namespace

const NormalBlockData* block_normal::GetInfoBlockData(Cell info) {
  return NormalBlockDataList::Get(GetInfoBlockID(info));
}

const OreData* block_normal::GetAttachedOre(Cell info) {
  return GetInfoAttachment(info) == Attachment::Ore ? OreDataList::Get(GetAttachedOreID(info))
                                                    : nullptr;
}

int block_normal::maxHp() const {
  const NormalBlockData& data = *blockData();
  // Outside ruin mode the listed hp stands as it is. In ruin mode the curse is applied to all
  // kinds first, and only kinds below kFirstRuinID are then divided.
  if (!IsModeRuin()) return data.Hp;
  const int cursed = AddCurseHpEffect(data.Hp);
  return data.DataID < NormalBlockData::kFirstRuinID ? cursed / NormalBlockData::kRuinHpDivisor
                                                     : cursed;
}

AudioClip block_normal::digSound() const { return blockData()->GetDigSound(); }
AudioClip block_normal::destroySound() const { return blockData()->GetDestroySound(); }

void block_normal::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  modelSRenderer().SetSprite(GetInfoBlockData(info)->modelSprite);
  switch (GetInfoAttachment(info)) {
    case Attachment::None:
      break;
    case Attachment::Key:
      AddBuriedItem(model(), CommonData::Entity().keySprite);
      break;
    case Attachment::Ore:
      AddVein(model(), GetAttachedOre(info)->veinSprite);
      break;
    case Attachment::RuinCoin:
      AddBuriedItem(model(), CommonData::Entity().ruinCoinSprite);
      break;
  }
  if (yPos == kTopRow) AddCover(GetNode(), CurrentGroundInfo().blockCover);
}

void block_normal::GetDamage(int getDamage, float damageMulti, bool critical) {
  // Finishes a running alchemy fade first, so the hit lands on a block that already shows its
  // softer look.
  alchemyTween_.Complete();
  if (getDamage < hp()) BlockHitParticleCreator::PlayDamageParticle(pos, blockData()->blockColor);
  // The text gets the full damage, before the ore's share is taken: a hit of 20 on an ore block is
  // passed on as 20 here but as 13 to the base.
  BlockDamageTextCreator::SetText(getDamage, pos, damageMulti, critical);
  if (GetInfoAttachment(blockInfo()) == Attachment::Ore) {
    SoundManager::PlayOneShotRand(SoundList::Entity().digOre, kOreVolume);
    getDamage = RoundToInt(static_cast<float>(getDamage) * kOreDamageShare);
  }
  GroundBlockBase::GetDamage(getDamage, damageMulti, critical);
  // The base call may have used up the last hp, and a gone block gets neither cracks nor a shake.
  if (IsGone()) return;
  ShowWear();
  DoShake(BlockFace(model()), RandomSlant(), kShakePower);
}

void block_normal::ShowWear() {
  // Passes the lost share of hp: 3 left of 12 gives 0.75.
  ShowCracks(model(), 1 - static_cast<float>(hp()) / static_cast<float>(maxHp()),
             AngleFacingPlayer(pos));
}

void block_normal::DestroyBlock(bool byGimlo) {
  // Destruction can be asked for again, for instance by a chain that comes back to this cell; this
  // keeps drops, statistics and chaining to one run.
  if (IsGone()) return;
  const Cell info = blockInfo();
  const NormalBlockData& data = *GetInfoBlockData(info);
  const Attachment attachment = GetInfoAttachment(info);
  const OreData* ore = GetAttachedOre(info);

  // Blocks broken by other means show their debris only near the player.
  if (byGimlo || IsNearPlayer(pos))
    BlockHitParticleCreator::PlayDestroyParticle(pos, data.blockColor);
  DropAttachment(attachment, ore, byGimlo);
  int& destroyed = SaveManager::saveDataStatistics->DestroyedNBlock.at(data.DataID);
  destroyed = CappedSum(destroyed, 1);
  GroundBlockBase::DestroyBlock(byGimlo);

  const bool chains = attachment == Attachment::Ore || attachment == Attachment::RuinCoin;
  if (!byGimlo || !chains || !TotemDataExt::EffectActive(TotemDataList::Entity().chainTotem))
    return;
  // Runs after the base call, so this block is already gone when a neighbour's own chain looks
  // back at it. Each match calls DestroyBlock(true) in turn, so the break spreads through a
  // connected group within this one call, along kDirections.
  for (const Direction dir : kDirections) {
    auto* neighbour = GroundBlocks::BlockAt<block_normal>(pos + DirectionExt::ToV2Int(dir));
    if (neighbour) neighbour->CheckDestroyedByChainTotem(attachment, ore);
  }
}

void block_normal::DropAttachment(Attachment attachment, const OreData* ore, bool byGimlo) const {
  switch (attachment) {
    case Attachment::None:
      return;
    case Attachment::Key:
      return DropItemCreator::DropBoxKey(pos);
    case Attachment::Ore:
      OnDropOreListener.Raise(ore, pos, byGimlo);
      return DropItemCreator::DropOre(pos, ore);
    case Attachment::RuinCoin:
      // A coin freed by the gimlo always drops whole; any other break leaves its fate to
      // exProofTotem.
      return byGimlo ? DropItemCreator::DropRuinCoin(pos, true, true) : DropBlastedRuinCoin();
  }
}

void block_normal::DropBlastedRuinCoin() const {
  const TotemData* totem = TotemDataList::Entity().exProofTotem;
  const ExProofTotemAreaType area = ExProofAreaOf(pos, totem);
  if (area == ExProofTotemAreaType::OutOfArea) return DropItemCreator::DropRuinCoinBroken(pos);
  // The bless effect plays only in the outer ring, where the plain range alone would not have
  // saved the coin.
  if (area == ExProofTotemAreaType::BlessArea) totem->ThisOreBless()->PlayPlayerParticle();
  totemEffectDisplay::PlayText(totem, false);
  DropItemCreator::DropRuinCoin(pos, true, true);
}

void block_normal::CheckDestroyedByChainTotem(Attachment attachment, const OreData* dropOre) {
  if (GetInfoAttachment(blockInfo()) != attachment) return;
  // Ores chain only with the same ore. For ruin coins dropOre is null, so the matching attachment
  // is enough.
  if (dropOre && dropOre != GetAttachedOre(blockInfo())) return;
  totemEffectDisplay::PlayText(TotemDataList::Entity().chainTotem, false);
  playerLightUp::LightUp(pos);
  DestroyBlock(true);
}

void block_normal::AlchemyToWeak(int totemActiveCount) {
  // Must be read before the id changes, because maxHp() follows the id. A block at 14 of 20 has
  // taken 6: if the softer kind has 10 hp it goes on with 4, and if it has 5 it is held at 1, so
  // alchemy alone never breaks a block. Without an hp bar the block counts as unhurt.
  const int damageTaken = HasHpBar() ? maxHp() - hp() : 0;
  if (const int id = GetInfoBlockID(blockInfo()); id > 0) {
    blockInfo() = SetInfoBlockID(blockInfo(), NormalBlockDataList::SofterID(id, totemActiveCount));
    FadeToWeakerLook(totemActiveCount);
  }
  if (damageTaken <= 0) return;
  hp() = std::max(1, maxHp() - damageTaken);
  ShowHpBar();
  ShowWear();
}

// Needs the softer id to be in blockInfo() already, since blockData() supplies the new sprite. The
// overlay fades in above the old sprite, which stays visible until the fade is done.
void block_normal::FadeToWeakerLook(int totemActiveCount) {
  alchemyTween_.Kill();
  const AlchemyOverlay overlay = AlchemyOverlayOf(GetNode());
  // Each active totem gets its own chance of about 40 percent, so three totems give from none to
  // three glints.
  for (int i = 0; i < totemActiveCount; ++i) {
    if (Random::Cosmetic().Int(1, 101) > kAlchemyGlintChance) continue;
    overlay.particle.GetNode().SetActive(true);
    overlay.particle.Emit(1);
  }

  const CommonData& common = CommonData::Entity();
  SpriteRenderer& picture = overlay.picture;
  picture.SetSprite(blockData()->modelSprite).SetAlpha(0).SetEnabled(true);
  alchemyTween_ = FadeTo(picture, 1, common.alchemyBlockAnimTime)
                      .Eased(common.alchemyBlockAnimationCurve)
                      .OnComplete([this, &picture] {
                        // Hands the new sprite to the model before hiding the overlay, so the old
                        // look does not flash up between the two.
                        modelSRenderer().SetSprite(picture.GetSprite());
                        picture.SetEnabled(false);
                      });
}

}  // namespace game
