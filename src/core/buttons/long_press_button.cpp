/*
 * Times a hold and drives its looks. The base class keeps the state: a press starts it, OnUpdate
 * advances it, and it ends by release, cancel, disabling or completion. Subclasses supply the four
 * hooks for motion, sound and progress, and the repeating one restarts the hold from inside
 * CompletePush.
 */
#include "core/buttons/long_press_button.hpp"

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace game {
namespace {

constexpr float kPressScale = 0.85f;
constexpr float kPressTime = 0.15f;
constexpr float kSpringTime = 0.2f;

}  // namespace

void CustomButtonLongPressBase::PointerDownMethod() {
  CustomButton::PointerDownMethod();
  timeElapsed_ = 0;
  whilePush_ = true;
  StartPush();
}

void CustomButtonLongPressBase::PointerUpMethod() {
  // After a completed or cancelled hold the finger still lifts; that release raises no up event
  // and no second EndPush.
  if (!whilePush_) return;
  CustomButton::PointerUpMethod();
  whilePush_ = false;
  EndPush();
}

void CustomButtonLongPressBase::OnDisable() {
  timeElapsed_ = 0;
  whilePush_ = false;
}

void CustomButtonLongPressBase::OnUpdate() {
  if (!whilePush_) return;
  // A button greyed while held, say by a price no longer met, lets the hold go without a word.
  if (!Interactable()) return CancelPush();
  timeElapsed_ += Clock::RealDelta();
  WhileProgress();
  if (timeElapsed_ < requiredTime) return;
  // The state is cleared before CompletePush so that the repeating button can set whilePush_
  // again. The listeners come last, so their call to ForceStopPress ends that new hold.
  whilePush_ = false;
  timeElapsed_ = 0;
  CompletePush();
  OnLongPressListener.Raise();
}

void CustomButtonLongPressBase::CancelPush() {
  whilePush_ = false;
  timeElapsed_ = 0;
  EndPush();
}

void CustomButtonLongPress::OnFirstFrame() {
  // A copy of its own keeps the fill from showing on other images that share the material.
  mat_ = OwnImage().GetMaterial().Copy();
  OwnImage().SetMaterial(mat_);
  const Vec2 size = GetNode().Size();
  // A slot is a quarter of the height: a 300 by 100 button has 12, and its 10 middle slots share
  // half the range, 0.05 each.
  slotSum_ = size.x / size.y * 4;
  valuePerSlot_ = 0.5f / (slotSum_ - 2);
}

void CustomButtonLongPress::OnDisable() {
  CustomButtonLongPressBase::OnDisable();
  SetFadeValue(0);
}

void CustomButtonLongPress::StartPush() {
  tween_.Complete();
  tween_ = ScaleTo(GetNode(), kPressScale, kPressTime).Unscaled();
  SoundManager::PlayOneShot(SoundList::Entity().longPressStart, 1);
}

void CustomButtonLongPress::WhileProgress() { SetFadeValue(timeElapsed_ / requiredTime); }

void CustomButtonLongPress::EndPush() {
  tween_.Complete();
  tween_ = ScaleTo(GetNode(), 1.f, kPressTime).Unscaled();
  SetFadeValue(0);
}

void CustomButtonLongPress::CompletePush() {
  tween_.Complete();
  tween_ = ScaleTo(GetNode(), 1.f, kSpringTime).Eased(Ease::OutBack).Unscaled();
  SetFadeValue(0);
  if (completeLongPressSound) SoundManager::PlayOneShot(completeLongPressSound, 1);
}

// The material gives a quarter of its range to each rounded end; this evens out the speed.
void CustomButtonLongPress::SetFadeValue(float progress) {
  if (mat_.GetKind() != Material::Kind::Fill) return;
  // With 12 slots, progress 0.5 is slot 6 and gives 0.25 + 5 * 0.05 = 0.5; slot 1 gives 0.25, slot
  // 11 gives 0.75 and slot 12 gives 1.
  const float slots = slotSum_ * progress;
  float value = 0.25f + (slots - 1) * valuePerSlot_;
  if (slots <= 1) {
    value = slots * 0.25f;
  } else if (slots >= slotSum_ - 1) {
    value = 0.75f + (slots - (slotSum_ - 1)) * 0.25f;
  }
  mat_.SetFloat("_FadeValue", value);
}

void CustomButtonLongPressRepeat::ForceStopPress() { CancelPush(); }

void CustomButtonLongPressRepeat::OnFirstFrame() {
  CustomButtonLongPress::OnFirstFrame();
  // The first wait joins the list, which is therefore never empty. With requiredTime 2 and repeats
  // {0.5, 0.1}, the button fires after 2, 2.5, 2.6 and 2.7 seconds.
  requiredTimeRepeat.insert(requiredTimeRepeat.begin(), requiredTime);
}

void CustomButtonLongPressRepeat::StartPush() {
  CustomButtonLongPress::StartPush();
  SetTimeIndex(0);
}

void CustomButtonLongPressRepeat::CompletePush() {
  CustomButtonLongPress::CompletePush();
  // Stops the spring back to full size, since the button is still held down.
  tween_.Kill();
  whilePush_ = true;
  SetTimeIndex(timeIndex_ + 1);
}

void CustomButtonLongPressRepeat::SetTimeIndex(size_t index) {
  timeIndex_ = index;
  requiredTime = requiredTimeRepeat[std::min(index, requiredTimeRepeat.size() - 1)];
}

void CustomButtonLongPressDisableable::OnUpdate() {
  // With the timer standing still, a greyed button must still update, or its hold would not be
  // cancelled.
  if (longPressUsable || !Interactable()) CustomButtonLongPress::OnUpdate();
}

}  // namespace game
