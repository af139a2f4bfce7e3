#pragma once

#include "engine/render/sprite.hpp"
#include "ground/grid/ground_block_base.hpp"

namespace game {

/// What the two cells of a coffin share: wood that nothing breaks.
class CoffinBlock : public GroundBlockBase {
 public:
  int maxHp() const override { return 2; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void HitByBomb() override {}
};

/// The upper cell, which passes its hits down.
class block_mummyTransparent final : public CoffinBlock {
 public:
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
};

/// A coffin that opens once, for a player whose curse is below its border, and pours out treasure.
class block_mummy final : public CoffinBlock, public MummyCell {
 public:
  /// The lid, and where it rests when open.
  Ref<SpriteRenderer> hinge;
  Vec2 hingePos{0.25f, -0.05f};
  float hingeAngle = -15;
  /// The lid of a coffin whose border is `lesserBorder` or more, and so is easier to open.
  Sprite lesserLidSprite;
  int lesserBorder = 80;
  /// The lock that shows the border.
  Ref<Node> curseOb;
  Ref<Label> curseText;
  AudioClip curseSound;

  /// Drops an ore tree case after a moment, if the player knows of them by now.
  static void TryDropOreCase(Cell dropPos);

  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;

 private:
  void OpenLid();
  void CurseLockAnim();
  Routine GetItems();

  MonoTweenComplete monoTween_;
  Tween curseSeq_;
};

}  // namespace game
