#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

/// A practice target: it never breaks, and logs the damage dealt per second.
class block_dpsChecker final : public GroundBlockBase {
 public:
  /// The seconds over which one measurement runs.
  float time = 3;

  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  /// Throws: there is no such sound.
  AudioClip destroySound() const override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}

 private:
  Routine ShowDPS();

  RoutineHandle cor_;
  int64_t damageSum_ = 0;
};

}  // namespace game
