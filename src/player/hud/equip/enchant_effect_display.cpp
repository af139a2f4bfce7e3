/*
 * Shows enchant names as pop-ups taken from a fixed ring of slots. ShowText first looks for a
 * running pop-up of the same effect, and otherwise takes the next slot in turn. AnimText then
 * places the slot's node at random and runs its fade and move until the completion callback hides
 * it.
 */
#include "player/hud/equip/enchant_effect_display.hpp"

#include "engine/base/random.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

/// A sinking name starts this much higher than a rising one.
constexpr float kSinkHeadStart = 0.4f;

}  // namespace

void enchantEffectDisplay::ShowText(const EnchantEffect* effect, const std::string& text,
                                    bool upAnim, bool overrideAnim) {
  if (DisableText) return;
  for (TextInfo& info : textInfos) {
    if (!info.whileAnim || info.targetEnchantEffect != effect) continue;
    if (overrideAnim) info.AnimText(effect, text, upAnim);
    return;
  }
  // Slots are used in turn, 14 being followed by 0, whether or not the next one is still running;
  // AnimText cuts that one short.
  textInfos[useTargetIndex_].AnimText(effect, text, upAnim);
  useTargetIndex_ = (useTargetIndex_ + 1) % kPoolSize;
}

void enchantEffectDisplay::TextInfo::AnimText(const EnchantEffect* effect, const std::string& text,
                                              bool upAnim) {
  // The old sequence must not reach its completion callback, which would hide the node under the
  // new name.
  sequence.Kill();
  targetEnchantEffect = effect;
  whileAnim = true;

  upText->GetNode().SetActive(upAnim);
  downText->GetNode().SetActive(!upAnim);
  Label& label = upAnim ? *upText : *downText;
  label.SetText(text).SetAlpha(0);

  RandomStream& random = Random::Cosmetic();
  // Rising names start at 0.4 to 0.85, sinking ones at 0.8 to 1.25, so even a fall of 0.5 ends no
  // lower than 0.3.
  const float height = random.Float(0.4f, 0.85f) + (upAnim ? 0 : kSinkHeadStart);
  ob->SetPosition({random.Float(-0.45f, 0.45f), height}).SetActive(true);
  const float travel = random.Float(0.4f, 0.5f);
  sequence = Sequence(ob)
                 .Append(FadeTo(label, 1, 0.2f))
                 .Join(MoveYTo(ob, upAnim ? travel : -travel, 1).Relative())
                 .Wait(0.5f)
                 .Append(FadeTo(label, 0, 0.3f))
                 .OnComplete([this] {
                   whileAnim = false;
                   ob->SetActive(false);
                 });
}

}  // namespace game
