/*
 * Runs a tutorial as one routine: StartTutorial picks the window, and TutorialAnim opens the
 * frame, shows the pages in turn and closes it again. Each page waits on backButtonFlag, which the
 * button's click handler sets. Waits and tweens run on real time, since pause_ holds the game from
 * Open until Close has ended. The steps share targetWindow_, so a second tutorial must not start
 * before the first is over.
 */
#include "tutorial/window/tutorial.hpp"

#include "core/sound/bgm.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/window/tutorial_back_button.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

constexpr float kDimmedAlpha = 0.4f;
constexpr float kWindowScaleSeconds = 0.3f;
/// The pause after the window has opened, and again before a page can be dismissed.
constexpr float kReadingSeconds = 0.7f;
constexpr float kPageGrowSeconds = 0.6f;

}  // namespace

bool Tutorial::StartTutorial(TutorialName tutorialName, float delayTime) {
  TutorialWindow* window = GetTargetWindow(tutorialName);
  if (!window) {
    Log::Warning("対象のTutorialWindowがありません");
    return false;
  }
  targetWindow_ = window;
  if (ForceEndInput) ForceEndInput();
  localizeStringEvent_Title->SetVariable("TutorialName", TutorialWindow::Title(tutorialName));
  canvas_->SetEnabled(true);
  BGM::Entity().StartScreenTopNotice();
  StartRoutine(TutorialAnim(delayTime));
  return true;
}

TutorialWindow* Tutorial::GetTargetWindow(TutorialName tutorialName) const {
  for (const Ref<TutorialWindow>& window : tutorialWindows_) {
    if (window->tutorialName == tutorialName) return window.Get();
  }
  return nullptr;
}

void Tutorial::OnCreate() {
  canvas_ = GetNode().Require<Canvas>();
  for (const Node* child : detailRTM->Children()) {
    tutorialWindows_.emplace_back(child->Require<TutorialWindow>());
  }
}

Routine Tutorial::TutorialAnim(float delayTime) {
  // Comes before anything asks for a page, because the first SetActive(true) builds the pages that
  // ShowPage measures.
  targetWindow_->SetActive(true);
  co_await RealSeconds(delayTime);
  co_await Open();
  const int lastPage = targetWindow_->GetSubWindosCount() - 1;
  for (int page = 0; page < lastPage; ++page) {
    co_await ShowPage(page, false);
    co_await PutPageAway(page);
  }
  co_await ShowPage(lastPage, true);
  co_await Close(lastPage);
  // Released only once the canvas is off, and before the notice manager hears that this one has
  // ended.
  pause_.Release();
  ScreenTopNoticeManager::Entity().EndPlayAnim();
}

Routine Tutorial::Open() {
  SoundManager::PlayOneShot(openTutorial, 1);
  pause_.Take();
  FadeTo(backPanelImage, kDimmedAlpha, 0.2f).Unscaled();
  co_await ScaleTo(windowRTM, 1, kWindowScaleSeconds).Eased(Ease::OutBack).Unscaled();
  // Spans the pause below plus the growth and the pause in ShowPage: 0.7 + 0.6 + 0.7 = 2 seconds,
  // so the fill is full just as the button comes.
  StartWaiting(kReadingSeconds + kPageGrowSeconds + kReadingSeconds);
  co_await RealSeconds(kReadingSeconds);
}

Routine Tutorial::ShowPage(int index, bool last) {
  const auto showSoon = [this, index] {
    DelayedCall(*this, 0.01f, [this, index] {
      targetWindow_->SetSubWindowActive(true, index);
    }).Unscaled();
  };
  // The height is measured while the page is still hidden; the page itself is shown just after the
  // growth starts.
  co_await DetailRTMHeightAnim(targetWindow_->GetSubWindowHeight(index), kPageGrowSeconds)
      .OnStart(showSoon);
  co_await RealSeconds(kReadingSeconds);
  StopWaiting();
  tutorialBackButton->ActiveButtom(last);
  co_await Until([this] { return backButtonFlag; });
  // Cleared here, or the next page would be dismissed without a press.
  backButtonFlag = false;
}

Routine Tutorial::PutPageAway(int index) {
  tutorialBackButton->DeactiveButton();
  co_await DetailRTMHeightAnim(0, 0.2f);
  targetWindow_->SetSubWindowActive(false, index);
  co_await RealSeconds(0.3f);
  // The next page has no opening pause before it, so this is 0.6 + 0.7 = 1.3 seconds.
  StartWaiting(kPageGrowSeconds + kReadingSeconds);
}

Routine Tutorial::Close(int lastPage) {
  FadeTo(backPanelImage, 0, kWindowScaleSeconds).Unscaled();
  tutorialBackButton->DeactiveButton();
  BGM::Entity().EndScreenTopNotice();
  co_await ScaleTo(windowRTM, 0, kWindowScaleSeconds).Unscaled();
  targetWindow_->SetSubWindowActive(false, lastPage);
  targetWindow_->SetActive(false);
  // Leaves the frame empty, so that the next tutorial's first page grows from nothing.
  SetDetailHeight(0);
  canvas_->SetEnabled(false);
}

Tween Tutorial::DetailRTMHeightAnim(float goalHeight, float time) {
  return ValueTo(*this, detailRTM->Size().y, goalHeight, time,
                 [this](float height) { SetDetailHeight(height); })
      .Unscaled();
}

void Tutorial::StartWaiting(float seconds) {
  if (!waitFill) return;
  waitFill->SetFillAmount(0);
  waitFill->GetNode().Parent()->SetActive(true);
  ValueTo(*waitFill, 0, 1, seconds, [this](float amount) { waitFill->SetFillAmount(amount); })
      .Linear()
      .Unscaled();
}

void Tutorial::StopWaiting() {
  if (waitFill) waitFill->GetNode().Parent()->SetActive(false);
}

void Tutorial::SetDetailHeight(float height) {
  // The detail box stretches with the window, so its height is set through the window's. With an
  // extra of -200, a height of 300 makes the window 500.
  windowRTM->SetHeight(height - detailRTM->ExtraSize().y);
}

void tutorialTestDebug::TestTutorial() {
  GetNode().Require<Tutorial>().StartTutorial(tutorialName, 0);
}

}  // namespace game
