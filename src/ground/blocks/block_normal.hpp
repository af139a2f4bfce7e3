#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

class NormalBlockData;
class OreData;

/// The earth and rock that fill the ground; some hold an ore, a key or a ruin coin. There are tens
/// of thousands, so whatever a block does not show yet is made only when it is needed.
class block_normal : public GroundBlockBase, public NormalBlockCell {
 public:
  using Attachment = game::Attachment;

  /// The ore, the cell and whether the gimlo broke the block; raised before the ore drops.
  static inline StaticEvent<const OreData*, Cell, bool> OnDropOreListener;

  static const NormalBlockData* GetInfoBlockData(Cell info);
  /// Null unless the attachment is an ore.
  static const OreData* GetAttachedOre(Cell info);

  const NormalBlockData* blockData() const { return GetInfoBlockData(blockInfo()); }

  int maxHp() const override;
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void DestroyBlock(bool byGimlo) override;

  /// Turns the block into one `totemActiveCount` kinds softer, for good.
  void AlchemyToWeak(int totemActiveCount);
  /// Breaks the block if it holds the same as the one just broken beside it.
  void CheckDestroyedByChainTotem(Attachment attachment, const OreData* dropOre);

 private:
  void DropAttachment(Attachment attachment, const OreData* ore, bool byGimlo) const;
  void DropBlastedRuinCoin() const;
  void FadeToWeakerLook(int totemActiveCount);
  void ShowWear();

  Tween alchemyTween_;
};

}  // namespace game
