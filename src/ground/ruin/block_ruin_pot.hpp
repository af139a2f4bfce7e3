#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

/// A pot full of curses or of holy light. It takes one point from a hit and two from a bomb.
class block_ruinPot final : public GroundBlockBase, public RuinPotCell {
 public:
  using PotType = game::PotType;

  Ref<SpriteRenderer> crackSRen;
  Color curseDebrisColor;
  Color holyDebrisColor;

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override;
  void DestroyBlock(bool byGimlo) override;

  /// Turns a curse pot into one holy item; false for any other pot.
  bool TryLightPurifyCursePot();

 private:
  PotType Type() const { return GetInfoPotType(blockInfo()); }
  void ShowDamage();
  void DropContents(bool byGimlo) const;

  bool invincible_ = false;
  bool dropOb_ = true;
};

}  // namespace game
