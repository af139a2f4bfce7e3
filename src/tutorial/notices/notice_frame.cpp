/*
 * Gives the notice windows their common course: Pause, Appear, StayUntilClosed and Release, to be
 * awaited in that order. The screen cover is up while things move and down only while the close
 * button can be pressed. Tweens run unscaled, so they do not depend on game time.
 */
#include "tutorial/notices/notice_frame.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/window/tap_rhythm.hpp"

namespace game {
namespace {

constexpr float kDimmedAlpha = 0.4f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kWindowScaleSeconds = 0.3f;
constexpr float kButtonScaleSeconds = 0.2f;

}  // namespace

void NoticeFrame::SwitchStats() {
  const bool shown = !canvas->IsEnabled();
  canvas->SetEnabled(shown);
  backPanel->SetAlpha(shown ? kDimmedAlpha : 0);
  windowRTM->SetScale(shown ? 1 : 0);
  closeButton->GetNode().SetScale(shown ? 1 : 0);
}

Routine NoticeFrame::Pause() {
  BGM::Entity().StartScreenTopNotice();
  pause_.Take();
  ScreenCover::SetActive(true);
  co_await RealSeconds(0.5f);
}

Routine NoticeFrame::Appear() {
  SoundManager::PlayOneShot(SoundList::Entity().openWindow);
  canvas->SetEnabled(true);
  // Not awaited: its 0.2 seconds run beside the 0.3 of the window's scaling.
  FadeTo(backPanel, kDimmedAlpha, kFadeSeconds).Unscaled();
  co_await ScaleTo(windowRTM, 1, kWindowScaleSeconds).Unscaled();
}

Routine NoticeFrame::StayUntilClosed() {
  co_await ScaleTo(closeButton, 1, kButtonScaleSeconds).Unscaled();
  ScreenCover::SetActive(false);
  // Still true from the last closing, so without this the wait below would end at once.
  closable_ = false;
  closeButton->OnClickListener.Subscribe(closeButton.Get(), [this] {
    // A press that counts towards a run of taps is ignored, and the listener stays for the next
    // press.
    if (TapRhythm::LatestPressKeptUpARun()) return;
    closable_ = true;
    closeButton->RemoveAllClickEvent();
  });
  co_await Until([this] { return closable_; });

  BGM::Entity().EndScreenTopNotice();
  ScreenCover::SetActive(true);
  FadeTo(backPanel, 0, kFadeSeconds).Unscaled();
  co_await ScaleTo(windowRTM, 0, kWindowScaleSeconds).Unscaled();
  canvas->SetEnabled(false);
  closeButton->GetNode().SetScale(0);
}

// Ending the notice comes last because it may start the next one, which takes the cover and the
// pause again.
void NoticeFrame::Release() {
  ScreenCover::SetActive(false);
  pause_.Release();
  ScreenTopNoticeManager::Entity().EndPlayAnim();
}

}  // namespace game
