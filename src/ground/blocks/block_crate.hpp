#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

/// A wooden block that takes two hits, or one critical, and releases items, a torch or a bomb.
class block_crate : public GroundBlockBase, public CrateCell {
 public:
  using CrateType = game::CrateType;

  /// The cell and whether the gimlo broke the crate; raised before its contents come out.
  static inline StaticEvent<Cell, bool> OnDestroyCrateListener;

  Ref<SpriteRenderer> markSRenderer;
  Ref<SpriteRenderer> crackSRen;

  int maxHp() const override { return 2; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void DestroyBlock(bool byGimlo) override;

 private:
  void ReleaseBomb(bool byGimlo) const;
  void DropItems() const;
};

}  // namespace game
