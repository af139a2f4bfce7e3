#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

class block_ghost;

/// When hit, sends a little spirit towards the nearest ghost of its layer. It can be dug away only
/// once no ghost is left nearby.
class block_grave final : public GroundBlockBase {
 public:
  static constexpr int searchWidth = 20;
  static constexpr int searchHeight = 20;

  /// Carries the little spirit.
  Ref<Node> ghostTM;
  Ref<SpriteRenderer> ghostSRenderer;
  AudioClip ghostAppear;
  Color debrisColor;

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
  void DestroyBlock(bool byGimlo) override;

  /// Of equally near ghosts, the leftmost and then the lowest. Null when there is none.
  const block_ghost* GetTargetGhost() const;

 private:
  Routine GhostAnim(GhostRank rank, Cell cell);

  RoutineHandle animCor_;
};

}  // namespace game
