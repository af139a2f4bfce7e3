/*
 * Queues the animations for remade ground, for vanishing ghosts and for values compared at two
 * ruin ranks. `GroundMake0` restores its blocks' scales on reset, whereas the ghosts are brought
 * back by the last step of their own sequence.
 */
#include "tutorial/pages/ruin/ground_maker_pages.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_curse.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kCurseLevelShown = 10;

std::string HpBonusAt(int ruinRank) {
  return fmt::format("+{}%", kCurseLevelShown * StageCurseData::OfRank(ruinRank).hpMultiPerCurse);
}

}  // namespace

void GroundMake0::CreateSeq() {
  windowBase::CreateSeq();
  // Joined tweens start with the latest step. Without the empty wait the blocks would shrink
  // during the two seconds, not after them.
  seq.Wait(2).Wait(0);
  for (Node* block : blocks0->Children()) seq.Join(ScaleTo(block, 0, 0.4f));
  seq.Wait(1).Wait(0);
  for (Node* block : blocks1->Children()) seq.Join(ScaleTo(block, 1, 0.2f).Delayed(0.08f));
  seq.Wait(3);
}

void GroundMake0::ResetValueMethod() {
  for (Node* block : blocks0->Children()) block->SetScale(1);
  for (Node* block : blocks1->Children()) block->SetScale(0);
}

void recreateRuin1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1).Wait(0);
  for (int i = 0; i < ghostParent->ChildCount(); ++i) {
    // Each ghost starts 0.1 s after the one before, so the third leaves 0.2 s after the first.
    seq.Join(ScaleTo(ghostParent->Child(i), 0, 0.4f).Eased(Ease::InBack).Delayed(0.1f * i));
  }
  seq.Wait(3).Wait(0);
  for (Node* ghost : ghostParent->Children()) seq.Join(ScaleTo(ghost, 1, 0.2f));
}

void RankComparisonPage::CreateSeq() {
  windowBase::CreateSeq();
  seq.Append(TweenMethod::DoBeat(valueText0, 1.35f, 0.3f))
      .Wait(0.5f)
      .Append(TweenMethod::DoBeat(valueText1, 1.35f, 0.3f))
      .Wait(2);
}

void ruinRank1::CreateSeq() {
  // Both texts are worked out from the curse data, so the page follows a change of
  // `hpMultiPerCurse`.
  valueText0->SetText(HpBonusAt(1));
  valueText1->SetText(HpBonusAt(2));
  RankComparisonPage::CreateSeq();
}

}  // namespace game::TutorialContents
