#pragma once

#include <optional>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "state/ground/cell_info.hpp"

namespace game {

class blockBoxCollider;
class blockHpBar;

/// The live object of one loaded cell. The save is the truth: a block keeps only its hit points to
/// itself. A ground can hold 57,000 of them, so the common kinds must stay cheap to make, and none
/// should update every frame.
class GroundBlockBase : public Component, public BlockCell {
 public:
  using BlockType = game::BlockType;

  Cell pos{0, 0};

  virtual int maxHp() const = 0;
  /// Played by a hit that leaves the block alive.
  virtual AudioClip digSound() const = 0;
  /// Played when the player breaks the block.
  virtual AudioClip destroySound() const = 0;

  /// Called once, after `OnCreate`. Overrides call this first, then take their looks from `info`.
  virtual void Set(int xPos, int yPos, Cell info);
  virtual void GetDamage(int getDamage, float damageMulti, bool critical);
  virtual void HitByBomb() { DestroyBlock(false); }
  /// Empties the cell at once; the node goes at the end of the frame. Overrides call this last.
  virtual void DestroyBlock(bool byGimlo);

  /// A hit by the player.
  void DigBlock(int damage, float damageMulti, bool critical) {
    GetDamage(damage, damageMulti, critical);
  }
  void BlockDestroyedByPlayer(bool criticalSound);
  /// Broken, or dropped with its ground, and only waiting for the frame to end.
  bool IsGone() const { return GetNode().IsDoomed(); }

  /// Starts at `maxHp` when first asked for.
  int& hp();
  /// This block's cell in the current ground's save.
  Cell& blockInfo() const;

  /// The first child, which carries the looks.
  Node& model() const { return GetNode().Child(0); }
  SpriteRenderer& modelSRenderer() const;

  /// Whether debris could land on this block, but would still fall through it.
  bool NeedBoxCollider() const;
  void SetBlockCollider();

  static bool IsModeRuin();
  /// The hit points that the ruin's curse makes of `defaultHP`.
  static int AddCurseHpEffect(int defaultHP);

 protected:
  /// Nudges `targetTM` away from the player and back.
  void DoShakeAgainstPlayer(Node& targetTM, bool shakeOnlyHorizontal);
  void DoShake(Node& targetTM, Vec2 dir, float power);

  /// Makes the next `hp` start from `maxHp` again.
  void ForgetHp() { hpVal_.reset(); }
  /// Shows the hit points, taking a bar from the pool if the block has none.
  void ShowHpBar();
  /// Returns the bar to its pool, if the block has one.
  void ReleaseHpBar();
  bool HasHpBar() const { return static_cast<bool>(blockHpBar_); }

 private:
  std::optional<int> hpVal_;
  Ref<blockHpBar> blockHpBar_;
  Ref<blockBoxCollider> blockCollider_;
  MonoTweenComplete shakeTween_;
};

}  // namespace game
