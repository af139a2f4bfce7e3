/*
 * Ties a page's looping sequence to its being shown. The first enabling creates the sequence,
 * paused and kept for reuse; every enabling starts a routine that rewinds, resets, waits and
 * plays, and disabling pauses the sequence.
 */
#include "tutorial/pages/window_base.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/render/image.hpp"

namespace game::TutorialContents {
namespace {

constexpr float kLeadInSeconds = 0.5f;

}  // namespace

void windowBase::OnEnable() {
  if (!seq) CreateSeq();
  StartRoutine(StartTuto());
}

void windowBase::OnDisable() { seq.Pause(); }

void windowBase::CreateSeq() {
  seq = Sequence(*this).Pause().Kept().Loops(kForever).Unscaled();
  seq.PrependWait(kLeadInSeconds).OnLoop([this] {
    ++completedLoops_;
    ResetValueMethod();
  });
}

void windowBase::FingerAnim(Ref<Image> fingerImg, float wait0, float wait1, Action onTapMethod) {
  // Captured by value, because the calls run after FingerAnim has returned.
  seq.After(wait0, [fingerImg, onTapMethod] {
    fingerImg->SetSprite(CommonData::Entity().tutoTap1);
    if (onTapMethod) onTapMethod();
  });
  seq.After(wait1, [fingerImg] { ResetFinger(fingerImg); });
}

void windowBase::ResetFinger(Ref<Image> fingerImg) {
  fingerImg->SetSprite(CommonData::Entity().tutoTap0);
}

Routine windowBase::StartTuto() {
  // As at the end of a loop, the reset comes after the rewind and so has the last word.
  seq.Rewind();
  ResetValueMethod();
  // The rewind and reset are done by now, so the page shows its starting state during the delay.
  co_await RealSeconds(static_cast<float>(AnimationDelayTime()));
  seq.Play();
}

}  // namespace game::TutorialContents
