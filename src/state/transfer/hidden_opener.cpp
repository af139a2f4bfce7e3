/*
 * Counts clicks on the node and restarts a one-second timer at each, so that only an unbroken run
 * of twenty reaches the subclass's OpenWindow.
 */
#include "state/transfer/hidden_opener.hpp"

#include "engine/ui/event_trigger.hpp"

namespace game {
namespace {

constexpr int kTapsToOpen = 20;
constexpr float kLongestGap = 1;

}  // namespace

void HiddenOpener::OnFirstFrame() {
  EventTrigger::Of(GetNode()).On(PointerEventKind::Click).Subscribe(this, [this](const auto&) {
    OnClickOb();
  });
}

void HiddenOpener::OnClickOb() {
  // Without this, the timer of an earlier tap would clear the count in the middle of a run.
  countResetTween_.Kill();
  if (++clickCount_ < kTapsToOpen) {
    countResetTween_ = DelayedCall(*this, kLongestGap, [this] { clickCount_ = 0; }).Unscaled();
    return;
  }
  clickCount_ = 0;
  OpenWindow();
}

}  // namespace game
