/*
 * Carries the state that enchants share: whether their set is the current one, and the timer of a
 * timed change. Rolls, values and blessings are worked out from the enchant's record, its level
 * and the set's numbers, with JudgeApplyOreBless guarding the use of the blessing. A timed change
 * goes on while its set is not current; only its announcements are held back.
 */
#include "player/enchants/enchant_effect.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/run_hooks.hpp"
#include "player/hud/equip/enchant_effect_display.hpp"
#include "player/stats/chance.hpp"
#include "player/stats/equip_info.hpp"

namespace game {

void EnchantEffect::Equippedd() {
  currentEquip = true;
  if (timeLimitEffectEndTween_) ShowEnchantText(true, true);
}

// Kill drops the pending end without running it; the virtual Unequipped then lets a
// ListeningEffect unsubscribe.
void EnchantEffect::DestroyEquip() {
  timeLimitEffectEndTween_.Kill();
  Unequipped();
}

void EnchantEffect::ShowEnchantText(bool upAnim, bool overrideAnim) const {
  enchantEffectDisplay::Entity().ShowText(this, enchantData->GetEnchantName(lv, false, true),
                                          upAnim, overrideAnim);
}

const OreBlessData* EnchantEffect::ThisOreBless() const {
  return OreBlessDataList::Entity().GetBless(enchantData);
}

bool EnchantEffect::JudgeApplyOreBless() const {
  const OreBlessData* bless = ThisOreBless();
  // The null test comes first, so a true result also tells callers that ThisOreBless can be
  // dereferenced.
  return bless && RunHooks::Current().isBlessActive(bless);
}

void EnchantEffect::SetTimeLimitEffect(float limitTime, bool overrideText) {
  // Only the first start applies the change; a repeat swaps the timer for a full new one.
  // Triggered at 0 and 3 seconds with a length of 5, it ends at 8, with one change to take back.
  if (!timeLimitEffectEndTween_) TimeLimitEffect(true);
  timeLimitEffectEndTween_.Kill();
  if (currentEquip) {
    ShowEnchantText(true, overrideText);
    PlayBlessParticle();
  }
  timeLimitEffectEndTween_ =
      DelayedCall(*this, targetEquipInfo->PlusEffectTime + limitTime, [this] {
        TimeLimitEffect(false);
        AnnounceSwitch(false);
      });
}

int EnchantEffect::Value() const { return enchantData->GetLvValue(lv); }

int EnchantEffect::BlessedValue() const {
  return Value() + (JudgeApplyOreBless() ? ThisOreBless()->GetCurrentValueIntWhenDig() : 0);
}

float EnchantEffect::BlessRatio() const {
  return JudgeApplyOreBless() ? ThisOreBless()->GetCurrentValueRatioWhenDig() : 0;
}

bool EnchantEffect::GetPerJudge(int percent, bool plusEffect) const {
  // Luck is added in percentage points: 5 with a PlusPercentChance of 10 rolls 15.
  return RollPercent(percent + (plusEffect ? targetEquipInfo->PlusPercentChance : 0));
}

bool EnchantEffect::RollBless() const {
  return JudgeApplyOreBless() && ThisOreBless()->JudgeBlessPercent(false);
}

void EnchantEffect::TryBlessTrigger(const std::function<void()>& action) const {
  if (JudgeApplyOreBless()) ThisOreBless()->TryFireTriggerEffect(action);
}

void EnchantEffect::PlayBlessParticle() const {
  if (JudgeApplyOreBless()) ThisOreBless()->PlayPlayerParticle();
}

void EnchantEffect::Announce() const {
  ShowEnchantText(true, true);
  PlayBlessParticle();
}

void EnchantEffect::AnnounceSwitch(bool active) const {
  if (!currentEquip) return;
  active ? Announce() : ShowEnchantText(false, true);
}

}  // namespace game
