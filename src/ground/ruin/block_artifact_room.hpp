#pragma once

#include "engine/render/sprite.hpp"
#include "ground/blocks/block_heal_block.hpp"

namespace game {

/// A wall of an artifact room: a heal block that lets light into the room when it breaks.
class block_artifactRoom final : public block_healBlock, public ArtifactRoomCell {
 public:
  /// Lights the room that `info` describes, unless `blockPos` is one of its corners.
  static void LightUpRoom(Cell info, Cell blockPos);

  void DestroyBlock(bool byGimlo) override;
};

/// The stonework of a room that takes three hits, or two with a critical, and cracks as it goes.
class RoomStonework : public GroundBlockBase {
 public:
  Ref<SpriteRenderer> crackSRen;
  /// With two hit points left, and with one.
  Sprite lightCrack;
  Sprite deepCrack;
  Color blockColor;

  int maxHp() const override { return 3; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void HitByBomb() override {}
};

/// The roof, which is the easy way in.
class block_artifactRoomOpen final : public RoomStonework {
 public:
  void DestroyBlock(bool byGimlo) override;
};

/// A chest of ruin coins, now and then with an ore tree case.
class block_ruinBox final : public RoomStonework {
 public:
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void DestroyBlock(bool byGimlo) override;
};

}  // namespace game
