#pragma once

#include "ground/blocks/shining_block.hpp"

namespace game {

/// A seal ball on its stand. Three hits of any strength win it for its band.
class block_sealBallStage final : public ShiningBlock {
 public:
  /// Holds the ball and its cracks.
  Ref<Node> ballTM;
  Ref<SpriteRenderer> ballSRen;
  Ref<SpriteRenderer> crackSRen;
  /// A hidden copy of the stand, whose children are the ball's shards.
  Ref<Node> pieceParent;

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
  void DestroyBlock(bool byGimlo) override;
  void SetShine(bool modeShine, int activeCount) override;

 private:
  void SealBallPieceAnim();
};

}  // namespace game
