/*
 * Queues the curse, altar and coffin animations on `seq`, each after `windowBase::CreateSeq()`.
 * The curse meter keeps a running count that callbacks change while the sequence plays, so
 * `ResetValueMethod` has to restore it and redraw the meter. The altar and coffin pages keep no
 * count of their own and work through tweens on the nodes they are given.
 */
#include "tutorial/pages/ruin/curse_pages.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kDropCount = 11;
constexpr int kDropsPerLevel = 6;
constexpr int kHpPercentPerLevel = 30;

}  // namespace

void curseCommon::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (int i = 0; i < kDropCount; ++i) {
    // The start is read when this step runs, not when it is queued, because `startIndex_` flips
    // between 0 and 1 at each drop.
    seq.Call([this] {
         dropRTM->SetPosition(startsRTM[startIndex_]->Position());
         startIndex_ = 1 - startIndex_;
       })
        .Append(MoveTo(dropRTM, dropGoalRTM->Position(), 0.8f))
        .Join(ScaleTo(dropRTM, 1, 0.15f))
        .Join(ScaleTo(dropRTM, 0, 0.15f).Delayed(0.75f))
        .Call([this] {
          curseNum_ += changeNum;
          UpdateMeter();
        });
  }
  seq.Wait(2);
}

void curseCommon::ResetValueMethod() {
  startIndex_ = 0;
  curseNum_ = DefaultCurseNum;
  UpdateMeter();
}

void curseCommon::UpdateMeter() {
  const int level = curseNum_ / kDropsPerLevel;
  const int rest = curseNum_ % kDropsPerLevel;
  hpText->SetText(fmt::format("+{}%", level * kHpPercentPerLevel));
  lvText->SetText(std::to_string(level));
  // Five pips serve six drops a level: the sixth clears them and raises the level. A count of 75
  // is level 12 with 3 pips.
  for (int i = 0; i < std::ssize(meterImgs); ++i) {
    meterImgs[i]->SetSprite(i < rest ? meterFillSprite : meterEmptySprite);
  }
  // Holds for steps of one: going up, 77 to 78 leaves rest 0; going down, 72 to 71 leaves rest 5.
  const bool levelChanged = changeNum > 0 ? rest == 0 : changeNum < 0 && rest == kDropsPerLevel - 1;
  if (!levelChanged) return;
  TweenMethod::DoBeat(lvText, 1.2f, 0.2f).Unscaled();
  TweenMethod::DoBeat(hpText, 1.2f, 0.2f).Unscaled();
}

void altar0::CreateSeq() {
  const auto hit = [](const Ref<Node>& hero) { return MoveXTo(hero, -35, 0.1f).Yoyo().Relative(); };
  windowBase::CreateSeq();
  seq.Wait(1).Append(hit(gimloRTM));
  SetGraveAnim(seq, *obs[0]);
  seq.Append(hit(enchaGimloRTM)).Join(ScaleTo(enchaRTM, 1, 0.3f).Eased(Ease::OutBack));
  SetGraveAnim(seq, *obs[2]);
  seq.Wait(1);
}

void altar0::SetGraveAnim(const Tween& sequence, const Node& ob) {
  // Joined tweens start with the latest step, so the empty wait makes the drops grow after the
  // altar has shrunk, not along with it.
  sequence.Append(ScaleTo(ob.Child(1), 0, 0.2f)).Wait(0);
  for (Node* drop : ob.Child(0).Children())
    sequence.Join(ScaleTo(drop, 1, 0.3f).Eased(Ease::OutBack));
  sequence.Wait(0.7f);
}

void mummyCurseLock0::CreateSeq() {
  const auto hit = [this](int times) {
    // One hit is two legs of 0.3 s, there and back, so `hit(2)` takes 1.2 s.
    return MoveXTo(gimloRTM, -65, 0.3f).Linear().Yoyo(2 * times);
  };
  const auto showCurse = [this](int level) { curseText->SetText(std::to_string(level)); };
  windowBase::CreateSeq();
  seq.Wait(1)
      .Append(hit(2))
      .Join(ScaleTo(mummyCurseRTM, 1, 0.3f).Eased(Ease::OutBack).Delayed(0.3f))
      .Join(FadeTo(mummyCurseText, 1, 0.3f))
      .Join(FadeTo(curseDetailText, 1, 0.3f));
  // The pulse's four legs of 0.5 s last as long as the count from 60 down to 30.
  seq.Wait(0.5f)
      .Append(CountTo(*this, kBorderCurse, 30, 2, showCurse))
      .Join(ScaleTo(curseRTM, 1.2f, 0.5f).Linear().Yoyo(4));
  seq.Wait(0.3f)
      .Append(hit(1))
      .Append(RotateTo(mummyHingeRTM, 15, 1))
      .Join(ScaleTo(mummyCurseRTM, 0, 0.2f))
      .Join(FadeTo(mummyCurseText, 0, 0.2f))
      .Join(FadeTo(curseDetailText, 0, 0.2f))
      .Wait(2);
}

}  // namespace game::TutorialContents
