#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

/// The floor and the walls that nothing breaks.
class block_bedrock final : public GroundBlockBase {
 public:
  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override { return digSound(); }
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
};

}  // namespace game
