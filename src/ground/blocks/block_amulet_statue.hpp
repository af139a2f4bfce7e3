#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "ground/blocks/shining_block.hpp"

namespace game {

class OreAmuletData;

/// A pedestal that shows the amulets of its depth in turn. Breaking it gives the one on show.
class block_amuletStatue final : public ShiningBlock, public AmuletStatueCell {
 public:
  /// Carries the amulet up and down.
  Ref<Node> floatTM;
  Ref<SpriteRenderer> amuletSRen;
  std::vector<Sprite> stageNormalSprites;
  std::vector<Sprite> stageRuinSprites;
  Sprite stageAllGoldSprite;
  Material normalMat;
  Material ruinMat;
  Material goldMat;
  Color normalDebrisColor;
  Color ruinDebrisColor;
  AudioClip goldAmuletDestroySound;

  int maxHp() const override { return 1; }
  AudioClip digSound() const override;
  AudioClip destroySound() const override;
  void Set(int xPos, int yPos, Cell info) override;
  void GetDamage(int getDamage, float damageMulti, bool critical) override;
  void DestroyBlock(bool byGimlo) override;
  void SetShine(bool modeShine, int activeCount) override;

 private:
  void OnWake() override;
  void OnSleep() override { bobTween_.Rewind().Kill(); }
  Routine CycleTargets(Cell info);

  const OreAmuletData* targetAmuletData_ = nullptr;
  bool targetAmuletIsGold_ = false;
  Tween bobTween_;
};

}  // namespace game
