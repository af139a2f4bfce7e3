/*
 * Builds the looping animations for fusing haniwa, changing their enchants and levelling totems.
 * Each `CreateSeq` lets `windowBase` go first with the sequence and then appends its own steps,
 * reading nodes that the page must have assigned by then. Values that change during a loop are put
 * back by `ResetValueMethod`.
 */
#include "tutorial/pages/haniwa/growth_pages.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kRouletteSteps = 15;

// The shrinking starts at 0.5 s and lasts 0.2 s, so it ends together with the 0.7 s flight.
void AddFusing(const Tween& seq, Node& material) {
  seq.Append(MoveTo(material, {}, 0.7f)).Join(ScaleTo(material, 0, 0.2f).Delayed(0.5f));
}

}  // namespace

void haniwaFusion0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (Node* material : matParent->Children()) {
    AddFusing(seq, *material);
    // The count rises when playback gets here, not while the sequence is built. Three materials
    // therefore show (+1), (+2) and (+3) in turn.
    seq.Call([this] {
         ++plusCount_;
         SetPlusText();
       })
        .Join(TweenMethod::DoBeat(plusText, 1.3f, 0.3f))
        .Join(TweenMethod::DoBeat(haniwaTM, 1.3f, 0.3f))
        .Wait(0.2f);
  }
  seq.Wait(1);
}

void haniwaFusion0::ResetValueMethod() {
  plusCount_ = 0;
  SetPlusText();
}

void haniwaFusion0::SetPlusText() { plusText->SetText(fmt::format("(+{})", plusCount_)); }

void haniwaFusion1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (size_t i = 0; i < mats.size(); ++i) {
    AddFusing(seq, *mats[i]);
    seq.Append(TweenMethod::DoBeat(haniwas[i], 1.3f, 0.3f))
        .Join(FadeTo(plusTexts[i], 1, 0.3f))
        .Join(ScaleTo(plusTexts[i], 1, 0.5f).Eased(Ease::OutBack))
        .Wait(0.9f);
  }
  seq.Wait(3);
}

void hanwiaEnchaChange1::CreateSeq() {
  // `DimEnchants` goes through these references, so they are bound before anything can reset the
  // page.
  for (int i = 0; i < std::ssize(enchaTexts_); ++i)
    enchaTexts_[i] = enchaTextParent->Child(i).Require<Label>();

  windowBase::CreateSeq();
  seq.Wait(1).Append(FadeTo(arrowImg, 0.8f, 0.4f)).Wait(0.2f).Append(ScaleTo(groupText, 1, 0.4f));
  for (const Ref<Label>& text : enchaTexts_) seq.Join(ScaleTo(text, 1, 0.4f));
  seq.Wait(1);
  // With four labels, the last step is 14 and 14 % 4 = 2, so the highlight stops on the third
  // label. Changing either number moves that stop.
  for (int step = 0; step < kRouletteSteps; ++step) {
    const Ref<Label>& text = enchaTexts_[step % enchaTexts_.size()];
    // Dimming all the labels first leaves only the current one bright.
    seq.Call([this] { DimEnchants(); })
        .Append(TweenMethod::DoBeat(text, 1.3f, 0.2f))
        .Join(FadeTo(text, 1, 0.1f))
        .Wait(0.1f);
  }
  seq.Wait(4);
}

void hanwiaEnchaChange1::DimEnchants() {
  for (const Ref<Label>& text : enchaTexts_) text->SetAlpha(0.4f);
}

void totemLevel0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(0.5f);
  for (Node* copy : getTotemParent->Children()) {
    seq.Append(MoveTo(copy, {}, 0.4f).Delayed(0.25f))
        .Append(ScaleTo(copy, 0, 0.2f))
        .Append(TweenMethod::DoBeat(totemTM, 0.4f, 0.2f));
  }
  // The mark shrinks past its final size to 0.8 and then settles at 1, which gives the landing a
  // small bounce.
  seq.Wait(1)
      .Append(FadeTo(lvIconImg, 1, 0.5f))
      .Join(ScaleTo(lvIconImg, 0.8f, 0.6f))
      .Append(ScaleTo(lvIconImg, 1, 0.15f))
      .Wait(3);
}

}  // namespace game::TutorialContents
