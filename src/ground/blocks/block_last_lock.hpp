#pragma once

#include <vector>

#include "engine/base/run.hpp"
#include "engine/render/sprite.hpp"
#include "ground/grid/ground_block_base.hpp"

namespace game {

class EnchantData;
class EnchantDemand;

/// The armour of one lock of the last row, with the padlock that one enchant opens for good.
class lastLockBlockArmor final : public Component {
 public:
  Ref<SpriteRenderer> armorSRenderer;
  Ref<SpriteRenderer> lockSRenderer;
  Sprite armorSpriteL;
  Sprite armorSpriteR;
  Ref<EnchantDemand> enchaText;

  void Set(Cell pos);
  void GetDamage();

 private:
  const EnchantData* lockEnchantData() const;
  bool unlocked() const;
  void TryUnlock();

  int lockIndex_ = 0;
  MonoTweenComplete lockShakeTween_;
};

/// One of the locks before the goal. When every padlock is open the armour comes off, and breaking
/// any lock then takes the whole row with it.
class block_lastLockBlock final : public GroundBlockBase {
 public:
  Ref<game::lastLockBlockArmor> lastLockBlockArmor;

  static void RemoveAllArmor();

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
  void DestroyBlock(bool byGimlo) override;

  void OnDestroy() override;

 private:
  void RemoveArmor();

  static inline RunStatic<std::vector<Ref<block_lastLockBlock>>> lockBlockList_;

  bool armored_ = true;
};

}  // namespace game
