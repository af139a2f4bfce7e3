/*
 * Scripts the smith pages, mostly by adding tweens to the sequence that windowBase loops. Every
 * CreateSeq here calls the base's first, because that call creates `seq`. The ResetValueMethod
 * overrides set label texts, which the tweens do not rewind.
 */
#include "tutorial/pages/smith/smith_pages.hpp"

#include <fmt/format.h>

#include "engine/base/random.hpp"
#include "engine/text/label.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game::TutorialContents {

void alchemyOre0::CreateSeq() {
  windowBase::CreateSeq();
  for (size_t i = 0; i < oreRTMs.size(); ++i) {
    // Sets the second pair apart: the waits before the four pulses are 0.3, 0.3, 1.3 and 0.3
    // seconds.
    if (i == 2) seq.Wait(1);
    seq.Wait(0.3f).Append(ScaleTo(oreRTMs[i], 1.2f, 0.2f).Yoyo());
  }
  seq.Wait(2);
}

void gimloStatsDisplay1::OnFirstFrame() { enchantText->SetText(LinkedEnchantName(*enchantData)); }

void smithDecideAtk1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (const Ref<Node>& ore : ores)
    seq.Append(ScaleTo(ore, 1.15f, 0.15f).Linear().Yoyo()).Wait(0.3f);
  seq.Append(FadeTo(atkText, 1, 0.5f))
      .Join(ScaleTo(atkText, 1, 0.7f).Eased(Ease::OutBack))
      .Join(FadeTo(guessText, 0, 0.2f))
      .Append(FadeTo(modelText, 1, 0.3f).Delayed(0.5f))
      .Wait(2.5f);
}

void smithDecideAtk1::ResetValueMethod() {
  atkText->SetText(std::to_string(Random::Cosmetic().Int(20, 26)));
}

void smithLv0::CreateSeq() {
  windowBase::CreateSeq();
  for (Node* fire : fireParent->Children()) seq.Append(ScaleTo(fire, 1, 0.3f).Eased(Ease::OutBack));
  // The text changes while the label is squeezed to zero width, so the switch itself is not seen.
  seq.Wait(0.8f)
      .Append(ScaleXTo(lvText, 0, 0.2f))
      .Call([this] { ShowLevel(2); })
      .Append(ScaleXTo(lvText, 1, 0.2f))
      .Wait(1.5f);
}

void smithLv0::ResetValueMethod() { ShowLevel(1); }

void smithLv0::ShowLevel(int level) {
  lvText->SetText(fmt::format("{}<size=60>/{}</size>", level, kMostLv));
}

}  // namespace game::TutorialContents
