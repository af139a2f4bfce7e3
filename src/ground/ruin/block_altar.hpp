#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "ground/grid/ground_block_base.hpp"

namespace game {

class EnchantData;
class EnchantDemand;

/// Breaks into holy items: a plain one at a hit, the others for a ghost or for a certain enchant.
/// Those hide their mark until they are first hit.
class block_altar final : public GroundBlockBase, public AltarCell {
 public:
  using AltarType = game::AltarType;

  Ref<SpriteRenderer> altarMark;
  /// By `AltarType`.
  std::vector<Sprite> markSprites;
  Sprite markLockOpenSprite;
  Sprite bigAltarSprite;
  Ref<EnchantDemand> enchaText;
  AudioClip markActiveSound;
  Color debrisColor;

  /// What the altar at a cell asks for, if it asks for an enchant.
  static const EnchantData* TargetEnchantAt(Cell pos);
  /// How many holy items an altar gives; `offered` counts only for a ghost altar.
  static int HolyCount(Cell info, GhostRank offered);

  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
  void DestroyBlock(bool byGimlo) override;

 private:
  AltarType Type() const { return GetInfoAltarType(blockInfo()); }
  void Reveal();
  bool TryOffer();
  Routine GhostAnim();
  Routine EnchaAnim();

  GhostRank setGhostRank_ = GhostRank::Zero;
  bool revealed_ = false;
  bool whileAnim_ = false;
};

}  // namespace game
