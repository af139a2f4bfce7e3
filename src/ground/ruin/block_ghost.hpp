#pragma once

#include "ground/blocks/shining_block.hpp"

namespace game {

/// A ghost caught in the ground. One hit frees it; one bomb weakens it and a second ends it.
class block_ghost final : public ShiningBlock, public GhostCell {
 public:
  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override;
  void DestroyBlock(bool byGimlo) override;
  void SetShine(bool modeShine, int activeCount) override;

  GhostRank Rank() const { return rank_; }

 private:
  void OnWake() override;
  void OnSleep() override;
  Routine Idle();
  void ShowFrame(bool second);

  GhostRank rank_ = GhostRank::Zero;
  RoutineHandle idleCor_;
  Tween moveTween_;
  bool isFine_ = true;
  bool invincible_ = false;
};

}  // namespace game
