/*
 * Animates the rows of the race result. Each row's Anim first runs the shared fade-in, then feeds
 * saved values to ValueNumAnim, which counts from 0 and reports every step to a callback that
 * writes the label. ResetValue hides a row and puts dashes in place of its values. The time row
 * also compares the finished time with the saved best and updates it.
 */
#include "player/events/repeat/repeat_clear_info.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "player/events/event_aids.hpp"
#include "player/events/repeat/reach_deep_timer.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kBeatScale = 1.35f;
constexpr float kCountedPitch = 1.1f;

}  // namespace

// Must run before Anim, which takes its sounds from this window.
void repeatClearInfo::InitSet(reachDeepTimer& window) { reachDeepTimer_ = window; }

void repeatClearInfo::ResetValue() { GetNode().Require<CanvasGroup>().SetAlpha(0); }

Routine repeatClearInfo::Anim() {
  SoundManager::PlayOneShot(reachDeepTimer_->infoOpenSound);
  co_await FadeTo(GetNode().Require<CanvasGroup>(), 1, 0.4f);
  co_await Seconds(0.4f);
}

Routine repeatClearInfo::ValueNumAnim(Ref<Label> text, int targetVal, float time,
                                      std::function<void(int)> onChangeValueMethod) {
  SoundManager::PlayOneShot(reachDeepTimer_->infoNumSound);
  TweenMethod::DoBeat(text, kBeatScale, time);
  co_await CountTo(*this, 0, targetVal, time, onChangeValueMethod);
  // Writes the exact target once more after the count, so the label does not depend on the last
  // step of the tween.
  onChangeValueMethod(targetVal);
  SoundManager::PlayOneShotPitch(reachDeepTimer_->infoOpenSound, kCountedPitch);
}

void repeatClearInfo_box::ResetValue() {
  repeatClearInfo::ResetValue();
  for (const Ref<Label>& text : countTexts) text->SetText("×-");
}

Routine repeatClearInfo_box::Anim() {
  co_await repeatClearInfo::Anim();
  // countTexts and the saved chest counts share the box rank as index. The ranks count up one
  // after another, as each pass waits for its animation.
  for (size_t i = 0; i < countTexts.size(); ++i) {
    const Ref<Label> text = countTexts[i];
    co_await ValueNumAnim(text, SaveManager::saveDataGeneral->repearClear_getChestsCount[i], 0.6f,
                          [text](int value) { text->SetText(fmt::format("×{}", value)); });
    co_await Seconds(0.35f);
  }
}

void repeatClearInfo_ore::ResetValue() {
  repeatClearInfo::ResetValue();
  text->SetVariable("Value", "-");
}

Routine repeatClearInfo_ore::Anim() {
  co_await repeatClearInfo::Anim();
  // Shows the ores of normal ground; those of the ruin are kept in a count of their own.
  co_await ValueNumAnim(text, SaveManager::saveDataGeneral->repeatClear_getOreCountNormal, 1,
                        [this](int value) { text->SetVariable("Value", std::to_string(value)); });
  co_await Seconds(0.25f);
}

void repeatClearInfo_time::ResetValue() {
  repeatClearInfo::ResetValue();
  timeText->SetVariable("Value0", " -").SetVariable("Value1", "  -").SetVariable("Value2", "  -");
  // The badge stays at scale 0 unless Anim finds a new record.
  newRecordText->SetScale(0);
}

Routine repeatClearInfo_time::Anim() {
  co_await repeatClearInfo::Anim();
  SaveDataGeneral& save = *SaveManager::saveDataGeneral;
  const int count = save.repeatClear_reachTime.Count();
  co_await ValueNumAnim(timeText, count, 2.2f, [this](int value) { ShowTime(value); });
  // Fewer counts are better, and equalling the best time is no record.
  if (count >= save.bestReachTime.Count()) co_return;

  // Stored before the badge pops up, so the record does not wait for the rest of the animation.
  save.bestReachTime = NormalReachTime(count);
  co_await Seconds(0.8f);
  SoundManager::PlayOneShot(newRecordSound);
  co_await PopOpen(*newRecordText, 0.6f);
  co_await Seconds(0.1f);
}

void repeatClearInfo_time::ShowTime(int count) const {
  // A count is a hundredth of a second: 18345 is 183.45 s and shows as 3, 03 and 45. Seconds and
  // hundredths are padded to two digits.
  const auto [minutes, seconds, hundredths] = NormalReachTime::GetTimeNumsByCount(count);
  timeText->SetVariable("Value0", std::to_string(minutes))
      .SetVariable("Value1", fmt::format("{:02}", seconds))
      .SetVariable("Value2", fmt::format("{:02}", hundredths));
}

}  // namespace game
