/*
 * Animates the digging pages: items that fly or drop into the bag, a count that runs over its
 * limit, and a spinning gimlo with damage numbers. bag0 and bag1 add steps to the sequence of
 * windowBase, while the gimlo turns in an endless routine of its own. In bag1 the two meet in
 * gimloInterval_: a step of the sequence changes it and the routine reads it before each frame.
 * criticalHit0 has no sequence and starts its tweens directly from its routine.
 */
#include "tutorial/pages/digging/digging_pages.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {
namespace {

constexpr float kBriskFrameSeconds = 0.2f;
constexpr float kWearyFrameSeconds = 0.65f;
constexpr Color kOverLimit{1, 0.55f, 0, 1};

void ShowFrame(Image& gimlo, int frame) {
  gimlo.SetSprite(CommonData::Entity().gimloSprites[frame]);
}

}  // namespace

void bag0::CreateSeq() {
  windowBase::CreateSeq();
  const Vec2 end = bagRTM->Position();
  // Two thirds of the way to the bag and 100 higher: from (-250, 40) to (250, 25) the peak is
  // about (83, 130). It is worked out from the first item alone, so the others have to start in
  // the same place.
  const Vec2 peak = (itemRTMs[0]->Position() + 2.0f * end) / 3.0f + Vec2(0, 100);
  for (const Ref<Node>& item : itemRTMs) {
    seq.Append(ScaleTo(item, 1, 0.4f).Eased(Ease::OutBack).Delayed(0.5f))
        .Append(MoveAlong(item, {peak, end}, 1, PathType::CatmullRom))
        .Join(ScaleTo(item, 0, 0.35f).Delayed(0.65f))
        .Join(ScaleTo(bagRTM, 1.2f, 0.15f).Yoyo().Delayed(0.1f))
        .Join(RotateTo(bagRTM, -10, 0.15f).Yoyo());
  }
}

void bag1::OnEnable() {
  windowBase::OnEnable();
  StartRoutine(GimloAnim());
}

void bag1::CreateSeq() {
  windowBase::CreateSeq();
  int added = 0;
  for (const Ref<Node>& item : itemsRect) {
    seq.Wait(0.6f)
        .Append(ScaleTo(item, 1, 0.3f).Eased(Ease::OutBack))
        .Append(MoveYTo(item, kBagY, 0.5f).Linear().Delayed(0.3f))
        .Join(ScaleTo(item, 0, 0.1f).Delayed(0.4f))
        .Call([this, count = ++added] { ShowCount(count); });
  }
  seq.Append(Shake(countText, 4, 5));
}

void bag1::ResetValueMethod() {
  // Brings back what the last item changed: the speed, the number and the colour.
  gimloInterval_ = kBriskFrameSeconds;
  countText->SetText(std::to_string(countDefault)).SetColor(kWhite);
}

void bag1::ShowCount(int added) {
  countText->SetText(std::to_string(countDefault + added));
  // The last item is taken as the one too many. With 8 at the start the count goes 9, 10, 11, so
  // the limit drawn beside it must be 10.
  if (added == std::ssize(itemsRect)) {
    countText->SetColor(kOverLimit);
    gimloInterval_ = kWearyFrameSeconds;
  }
  ScaleTo(countText, 1.2f, 0.1f).Yoyo().Unscaled();
}

Routine bag1::GimloAnim() {
  for (int frame = 1;; frame = 1 - frame) {
    // The interval is read anew on each pass, so a new speed applies from the next wait without
    // restarting the routine.
    co_await RealSeconds(gimloInterval_);
    ShowFrame(*gimloImage, frame);
  }
}

Routine criticalHit0::Anim() {
  while (true) {
    // Four waits of 0.3 seconds put 1.2 seconds between two numbers. TextAnim's fade ends at (0.5
    // + 0.1) * 2 = 1.2, so changing either time can cut a number short.
    for (int step = 1; step <= 4; ++step) {
      co_await RealSeconds(0.3f);
      ShowFrame(*gimloImage, step % 2);
    }
    TextAnim();
  }
}

void criticalHit0::TextAnim() {
  RandomStream& random = Random::Cosmetic();
  const bool critical = random.Int(0, 2) == 0;
  const Ref<Label> label = critical ? damageCriText : damageText;
  // A critical number is twice one drawn from the same range, so 11 is shown as 22.
  label->SetText(std::to_string(random.Int(10, 12) * (critical ? 2 : 1))).SetAlpha(1);
  // The position is set afresh each time because the moves below are relative; otherwise the label
  // would drift further with every number.
  label->GetNode().SetPosition({random.Float(-40, 40), random.Float(0, 50)}).SetScale(0);

  ScaleTo(label, 1, 0.2f * timeMulti).Unscaled();
  MoveYTo(label, random.Float(0.2f, 0.3f) * 200, 0.3f * timeMulti)
      .Relative()
      .Unscaled()
      .OnComplete([label] { MoveYTo(label, -70, 0.2f * timeMulti).Relative().Unscaled(); });
  MoveXTo(label, random.Float(-1, 1) * 20, 0.4f * timeMulti).Relative().Unscaled();

  FadeTo(label, 0, 0.1f * timeMulti).Delayed(0.5f * timeMulti).Unscaled();
  if (critical) {
    criticalFlash->SetAlpha(1);
    FadeTo(criticalFlash, 0, 0.18f * timeMulti).Unscaled();
  }
}

}  // namespace game::TutorialContents
