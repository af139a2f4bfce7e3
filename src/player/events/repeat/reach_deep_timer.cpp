/*
 * Plays the result of a race in two routines around the sky fall: TimeAnim0 schedules the music,
 * and TimeAnim1 shows the heading, grows the window, lets the rows count up in turn and waits for
 * the close button. Both the first frame and the end of TimeAnim1 go through ResetValue, so a
 * later race starts from the same hidden state.
 */
#include "player/events/repeat/reach_deep_timer.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "player/events/event_aids.hpp"
#include "player/events/repeat/repeat_clear_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kRestY = 190;
constexpr float kFullY = 345;

}  // namespace

void reachDeepTimer::OnFirstFrame() {
  // Rows play their sounds through this window, so they need it before their first Anim.
  for (const auto& row : repeatClearInfos) row->InitSet(*this);
  ResetValue();
}

Routine reachDeepTimer::TimeAnim0() {
  // The routine does not wait for this call; it ends on the next frame while the music change is
  // still pending.
  DelayedCall(*this, 1, [] { BGM::Entity().ChangeBGM(SoundList::Entity().bgmGoal); }).Unscaled();
  co_await NextFrame();
}

Routine reachDeepTimer::TimeAnim1() {
  co_await ShowHeading();
  // Not awaited, so the window grows and moves during the same half second.
  SizeTo(windowRTM, {windowRTM->Size().x, kFullHeight}, 0.5f);
  co_await AnchoredMoveYTo(windowRTM, kFullY, 0.5f);
  for (const auto& row : repeatClearInfos) {
    co_await Seconds(0.55f);
    co_await row->Anim();
  }
  co_await Seconds(1);
  SoundManager::PlayOneShot(clapSound);
  poppers->Play();
  co_await Seconds(1);
  co_await WaitForClose();
  EndCloseAnim(*windowRTM);
  co_await Seconds(1);
  ResetValue();
}

Routine reachDeepTimer::ShowHeading() {
  SoundManager::PlayOneShot(windowAppearSound);
  co_await PopOpen(*windowRTM, 0.6f);
  co_await Seconds(0.5f);
  clearCountText->SetVariable("Count", SaveManager::saveDataStatistics->ReachToDeepestHeightCount);
  FadeTo(clearCountText, 1, 0.3f);
  // The text starts at the 1.5 scale set by ResetValue, shrinks past its size to 0.85, then snaps
  // back to 1 as the stamp sounds.
  co_await ScaleTo(clearCountText, 0.85f, 0.3f);
  SoundManager::PlayOneShot(clearCountAppearSound);
  co_await ScaleTo(clearCountText, 1.f, 0.05f);
  co_await Seconds(0.6f);
}

Routine reachDeepTimer::WaitForClose() {
  for (const auto& button : endAnimButtons) Unfold(button->GetNode());
  co_await Seconds(0.4f);
  for (const auto& button : endAnimButtons) button->SetInteractable(true);
  co_await WaitForClick(closeButton);
  for (const auto& button : endAnimButtons) {
    // Locked before folding, so a second click cannot land on a closing button.
    button->SetInteractable(false);
    EndCloseAnim(button->GetNode());
  }
}

void reachDeepTimer::ResetValue() {
  windowRTM->SetActive(false).SetScale(0).SetHeight(kRestHeight).SetAnchoredPosition({0, kRestY});
  clearCountText->SetAlpha(0).GetNode().SetScale(1.5f);
  for (const auto& button : endAnimButtons) button->GetNode().SetActive(false).SetScale({1, 0});
  for (const auto& row : repeatClearInfos) row->ResetValue();
}

}  // namespace game
