#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

/// A box to carry home. A locked one takes a key on the first hit and comes loose on the next.
class block_treasureBox : public GroundBlockBase, public TreasureBoxCell {
 public:
  using BoxRank = game::BoxRank;

  /// Raised when a key is about to open the box at a cell. Clearing the flag saves the key.
  static inline StaticEvent<bool&, Cell> OnUseKeyListener;

  Ref<Node> lockOb;
  Ref<Node> keyOb;
  /// Says over a locked box, hit with no key in store, that it wants one.
  Ref<Label> needKeyText;

  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void DestroyBlock(bool byGimlo) override;

 private:
  void Unlock();
  void AskForKey();

  MonoTweenComplete monoTween_;
  MonoTweenComplete askTween_;
};

}  // namespace game
