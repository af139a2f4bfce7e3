#pragma once

#include <functional>

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class EnchantData;
class equipInfo;
class GroundBlockBase;
class OreBlessData;

/// One enchant at work in one equip set. It lives as long as the set; its listeners and its timer
/// end with it. By itself it does nothing but show its name.
class EnchantEffect : public Object {
 public:
  const EnchantData* enchantData = nullptr;
  int lv = 1;

  /// Once, while the set is being built.
  virtual void InitAction(equipInfo& set) { targetEquipInfo = &set; }
  /// The set becomes the current one, or stops being it. Overrides call these first.
  virtual void Equippedd();
  virtual void Unequipped() { currentEquip = false; }
  /// For every hit of the current set, before the block takes it.
  virtual void AtkDamageEffect(GroundBlockBase& /*block*/, bool /*critical*/, float& /*atkMulti*/) {
  }
  /// The set is thrown away, so a timed change is not taken back.
  virtual void DestroyEquip();

  /// Floats the name up for a gain or down for its end. Without `overrideAnim`, a name that is
  /// still floating is left alone.
  void ShowEnchantText(bool upAnim, bool overrideAnim) const;

  /// Null for an enchant that no ore blesses.
  const OreBlessData* ThisOreBless() const;
  bool JudgeApplyOreBless() const;

 protected:
  /// A timed effect applies its change here, and takes it back.
  virtual void TimeLimitEffect(bool /*active*/) {}
  /// Starts the timed effect, or lets a running one last longer; it never stacks.
  void SetTimeLimitEffect(float limitTime, bool overrideText);
  /// Ends the timed effect now, if it is running.
  void EndTimeLimitEffect() { timeLimitEffectEndTween_.Complete(); }

  /// The enchant's number at its level, the same as a share of 100, and with its blessing added.
  int Value() const;
  float Ratio() const { return static_cast<float>(Value()) / 100; }
  int BlessedValue() const;
  /// What the blessing adds as a share of 100; 0 unless it is active.
  float BlessRatio() const;

  /// A roll of `percent`, to which `plusEffect` adds the set's luck.
  bool GetPerJudge(int percent, bool plusEffect) const;
  /// A roll of the enchant's own value.
  bool Roll() const { return GetPerJudge(Value(), true); }

  // These three do nothing, or fail, unless the blessing is active.
  bool RollBless() const;
  void TryBlessTrigger(const std::function<void()>& action) const;
  void PlayBlessParticle() const;

  /// The name floating up, with the blessing's particle.
  void Announce() const;
  /// If the set is the current one: `Announce` for a start, the name floating down for an end.
  void AnnounceSwitch(bool active) const;

  equipInfo* targetEquipInfo = nullptr;
  bool currentEquip = false;

 private:
  Tween timeLimitEffectEndTween_;
};

}  // namespace game
