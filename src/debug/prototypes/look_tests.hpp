#pragma once

#include "core/game.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// Bursts its children, which carry bodies, and puts them together again.
class sealBallTest final : public Component {
 public:
  void ResetPos();
  void Force();
};

/// Wobbles its node now and then.
class filterButtonTest final : public Component {
 public:
  /// Degrees to each side, the number of turns, and their speed in degrees a second.
  int rotNum = 3;
  int rotCount = 4;
  float animTime = 0.25f;
  /// The rests before and after.
  float interval0 = 0.5f;
  float interval1 = 4.5f;

  void SetSeq();

 private:
  Tween seq_;
};

/// Shows one sprite on all its children, to see how a block tiles.
class blockLooksTest final : public Component {
 public:
  Sprite blockSprite;

  /// Call it after changing the sprite.
  void OnValidate();
};

/// Shows the small chip of each ore on the images of its children.
class debugTemp final : public Component {
 public:
  static constexpr int kChipCount = 35;

  void OnFirstFrame() override;
};

}  // namespace game
