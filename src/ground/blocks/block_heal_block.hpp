#pragma once

#include "engine/render/sprite.hpp"
#include "ground/grid/ground_block_base.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A block of a seal row: it grows back whole a few seconds after it is first hit, and shrugs off
/// bombs. Each seal ball found in its band gives the player longer.
class block_healBlock : public GroundBlockBase {
 public:
  static constexpr float HealTimeBase = 2;
  static constexpr float HealTimePlus = 1.5f;

  /// Raised with the cell when the gimlo breaks one, before it is removed.
  static inline StaticEvent<Cell> OnGimlolDestroyHealblockListener;

  /// In place of the usual picture on the ruin stage.
  Sprite ruinSprite;
  Ref<SpriteRenderer> markSRenderer;
  Ref<SpriteRenderer> trimSRenderer;
  /// Grows over the block as the healing draws near.
  Ref<SpriteRenderer> animOb;
  Ref<Node> animObParent;
  /// Made at the first hit: most of a seal row is never touched.
  Template<ParticleEmitter> healParticleTemplate;

  int maxHp() const override;
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
  void DestroyBlock(bool byGimlo) override;

  /// Breaks the block without raising the event, and lights the ground around it.
  void AutoDestoy();

 private:
  Color SealColor() const;
  void HealAnim();
  void PlayHealParticle(int balls, float healTime);
  void Heal();

  Ref<ParticleEmitter> healParticle_;
  Tween hpbarDestroyTween_;
  bool whileHeal_ = false;
};

}  // namespace game
