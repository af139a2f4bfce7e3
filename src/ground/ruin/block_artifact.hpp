#pragma once

#include "ground/grid/ground_block_base.hpp"

namespace game {

class HaniwaHeadData;

/// A sleeping figure that no force moves. A ghost wakes it, and it goes straight home.
class block_artifact final : public GroundBlockBase, public ArtifactCell {
 public:
  /// The ghost inside, at scale 0 until it has entered.
  Ref<SpriteRenderer> ghostSRen;
  Ref<SpriteRenderer> headSRen;
  AudioClip wakeSound;
  AudioClip warpSound;

  /// Null when the head is left to chance.
  static const HaniwaHeadData* GetInfoHeadData(Cell info);

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}

 private:
  Routine GetGhostAnim();
  void GetArtifact(GhostRank ghostRank) const;

  bool whileAnim_ = false;
};

}  // namespace game
