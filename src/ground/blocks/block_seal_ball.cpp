/*
 * Handles a seal ball that cracks in steps and bursts into shards. Set tints the ball and its glow
 * with the colour of the seal band at that depth, and the shards later take their colour from the
 * ball. Breaking it credits the band through groundSealBallUI, then frees the shards from the
 * block before the base removes it.
 */
#include "ground/blocks/block_seal_ball.hpp"

#include "core/data/common/common_data.hpp"
#include "core/sound/sound_list.hpp"
#include "engine/base/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/tuning/cracks_data.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/hud/seal/ground_seal_ball_ui.hpp"

namespace game {

AudioClip block_sealBallStage::digSound() const { return SoundList::Entity().sealBallHit; }
AudioClip block_sealBallStage::destroySound() const { return SoundList::Entity().sealBallDestroy; }

void block_sealBallStage::Set(int xPos, int yPos, Cell info) {
  ShiningBlock::Set(xPos, yPos, info);
  const Color color = CurrentGroundInfo().GetSealInfoByY(yPos).sealColor;
  ballSRen->SetColor(color);
  particle->settings.color = {color, color.WithAlpha(0.1f)};
  if (IsModeRuin()) modelSRenderer().SetSprite(CommonData::Entity().sealBallStagRuin);
}

void block_sealBallStage::SetShine(bool /*modeShine*/, int activeCount) {
  // The glow lasts longer as the count grows: 3.5 for none, 13.5 for two.
  particle->settings.lifetime = 5 * static_cast<float>(activeCount) + 3.5f;
}

void block_sealBallStage::GetDamage(int /*getDamage*/, float damageMulti, bool critical) {
  GroundBlockBase::GetDamage(1, damageMulti, critical);
  if (IsGone()) return;
  // The angle is set on the first hit only, so the deeper crack of the second hit keeps the same
  // direction.
  if (hp() == 2) crackSRen->GetNode().SetRotation(AngleFacingPlayer(pos));
  crackSRen->SetSprite(hp() == 2 ? CracksData::Entity().sealBall0 : CracksData::Entity().sealBall1);
  DoShakeAgainstPlayer(*ballTM, false);
}

void block_sealBallStage::DestroyBlock(bool byGimlo) {
  if (IsGone()) return;
  groundSealBallUI::Entity().GetBall(CurrentGroundInfo().YPosToSealIndex(pos.y));
  // Has to come before the base call, as it still reads the block's parent, colour and stand
  // sprite.
  SealBallPieceAnim();
  GroundBlockBase::DestroyBlock(byGimlo);
}

void block_sealBallStage::SealBallPieceAnim() {
  // Moves the pieces up to the block's parent, so they outlive the block, and keeps their place in
  // the world.
  Node& group = pieceParent->SetParent(*GetNode().Parent(), Node::Keep::World).SetActive(true);
  RandomStream& random = Random::Cosmetic();
  for (Node* piece : group.Children()) {
    Graphic& shard =
        piece->Require<SpriteRenderer>().SetColor(ballSRen->GetColor().WithAlpha(0.65f));
    FadeTo(shard, 0, 0.2f).Delayed(2);
    piece->Require<Body>().AddImpulse({random.Float(-1, 1), random.Float(0, 1)});
  }
  SpriteRenderer& stand = group.Require<SpriteRenderer>().SetSprite(modelSRenderer().GetSprite());
  // Shards are invisible after 2.2 s and the stand after 2.6 s, so destroying the group then cuts
  // nothing short.
  FadeTo(stand, 0, 0.3f).Delayed(2.3f).OnComplete([&group] { group.Destroy(); });
}

}  // namespace game
