/*
 * Builds the animation sequences of the ore tree's pages from nodes and labels that the drawing
 * code puts into their public fields. Each CreateSeq calls the base first and then appends its own
 * steps to the shared sequence. Texts and active flags are changed by callbacks along the way, so
 * the reset methods put them back before another run.
 */
#include "tutorial/pages/ore_tree/ore_tree_pages.hpp"

#include <fmt/format.h>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/text/composed_text.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kPlainShare = 10;
constexpr int kFullSetShare = 15;

std::string ShareText(auto percent) { return fmt::format("+{}%", percent); }

}  // namespace

void oreTreeFirstIntro0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Append(Shake(leafRTM, 2, Vec2(4, 0.4f), 5, 90, false)).Wait(1);
}

void oreTreeFirstIntro1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Append(ScaleTo(oreImgRTM, 1, 0.6f).Eased(Ease::OutBack))
      .Append(ScaleTo(plusValText, 1, 0.6f).Eased(Ease::OutBack));
  ShowShare();
  // The share starts to shrink 0.4 into its flight of 0.65, so it dwindles as it reaches the old
  // value.
  seq.Append(MoveTo(plusValText, valText->GetNode().Position(), 0.65f))
      .Join(ScaleTo(plusValText, 0, 0.3f).Delayed(0.4f))
      .Wait(0.2f)
      .Call([this] {
        // The old value and the sum are two labels, and the total appears by switching which one
        // is active.
        valText->GetNode().SetActive(false);
        newValueText->GetNode().SetActive(true);
      })
      .Append(TweenMethod::DoBeat(newValueText, 1.3f, 0.6f))
      .Wait(2.5f);
}

void oreTreeFirstIntro1::ResetValueMethod() {
  valText->GetNode().SetActive(true);
  newValueText->GetNode().SetActive(false);
}

void oreTreeFullSet0::ShowShare() {
  // The count from 10 to 15 takes 0.4, half the length of the beat it joins.
  seq.Wait(1)
      .Append(ScaleYTo(fullSetRTM, 1, 0.5f).Eased(Ease::OutBack))
      .Wait(0.8f)
      .Append(TweenMethod::DoBeat(plusValText, 1.2f, 0.8f))
      .Join(CountTo(*this, kPlainShare, kFullSetShare, 0.4f,
                    [this](int share) { plusValText->SetText(ShareText(share)); }))
      .Wait(1.3f);
}

void oreTreeFullSet0::ResetValueMethod() {
  // The base swaps the value labels back; the share's text needs its own reset because the count
  // leaves it at +15%.
  oreTreeFirstIntro1::ResetValueMethod();
  plusValText->SetText(ShareText(kPlainShare));
}

void oreTreeSelectCase2::CreateSeq() {
  windowBase::CreateSeq();
  for (const Ref<Node>& row : infoObs) {
    seq.Append(TweenMethod::DoBeat(row->Child(1), 1.1f, 0.5f))
        .Append(TweenMethod::DoBeat(row->Child(3), 1.1f, 0.5f))
        .Wait(1.5f);
  }
  seq.Wait(2);
}

void oreTreeDevoteOre0::CreateSeq() {
  windowBase::CreateSeq();
  for (const Node* group : oreParent->Children()) {
    // The ores' moves join this empty step, which comes after the wait, so a whole group sets off
    // together.
    seq.Wait(1).Call([] {});
    for (Node* ore : group->Children()) {
      seq.Join(
          MoveAlong(*ore, {{213, 90}, {0, 0}}, 0.9f).Linear().Delayed(0.2f).OnComplete([this, ore] {
            Absorb(*ore);
          }));
    }
    // The first group has index 0 and so brings the level to 1.
    const int level = group->SiblingIndex() + 1;
    seq.Wait(0.7f)
        .Call([this, level] { lvValueText->SetText(std::to_string(level)); })
        .Join(TweenMethod::DoBeat(lvValueText, 1.4f, 0.7f));
  }
  seq.Wait(2);
}

void oreTreeDevoteOre0::ResetValueMethod() {
  lvValueText->SetText("0");
  for (const Node* group : oreParent->Children()) {
    for (Node* ore : group->Children()) ore->SetActive(true);
  }
}

void oreTreeDevoteOre0::Absorb(Node& ore) {
  // This beat starts from an ore's completion callback, so it is held in its own tween and not in
  // the page's sequence.
  mainOreTween_.SetTween(TweenMethod::DoBeat(mainOreRTM, 1.2f, 0.4f).Unscaled());
  ore.SetActive(false);
}

void oreTreeDevoteOre1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(2.5f);
  for (size_t k = 0; k < kLevels.size(); ++k) {
    plusValTexts[k]->SetText(
        ShareText(OreBlessDataList::Get(kBlessID)->GetValue(kLevels[k], false)));
    // The resting height is read once and both moves are absolute, so the hop ends exactly where
    // it began.
    const float y = lvValueTexts[k]->GetNode().AnchoredPosition().y;
    seq.Append(AnchoredMoveYTo(lvValueTexts[k], y + 30, 0.1f))
        .Append(AnchoredMoveYTo(lvValueTexts[k], y, 0.1f))
        .Wait(0.2f)
        .Append(FadeTo(plusValTexts[k], 1, 0.5f))
        .Join(ScaleTo(plusValTexts[k], 1, 0.9f).Eased(Ease::OutBack))
        .Wait(1.5f);
  }
  seq.Wait(1.5f);
}

void oreTreeDevoteOre1::ResetValueMethod() {
  for (const Ref<Label>& value : plusValTexts) value->SetAlpha(0).GetNode().SetScale(1.2f);
}

void oreTreeSetOre1::SetText() {
  constexpr std::array oreIDs{1, 23, 30};
  const OreTreeCasePtr sample = OreTreeCaseCreator::CreateOreTreeCase(10);
  // Lays ore 1 at {0, 0}, ore 23 at {1, 0} and ore 30 at {2, 0}.
  for (int k = 0; const int id : oreIDs) sample->SetOre({k++, 0}, OreDataList::Get(id), false);
  // The lambda keeps its own copy of the pointer, because the text can be composed after this
  // method has returned.
  blessText->SetText(ComposedText([sample] { return sample->GetOreTargetStr(true); }));
}

void oreTreeSetOre1::CreateSeq() {
  windowBase::CreateSeq();
  SetText();
  FingerAnim(fingerImg, 0.7f, 0.7f);
}

}  // namespace game::TutorialContents
