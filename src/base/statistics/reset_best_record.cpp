/*
 * Opens the window for erasing the best time after enough quick taps, and erases the record once
 * its button has been held down.
 */
#include "base/statistics/reset_best_record.hpp"

#include "base/statistics/statistics_slots.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "state/save/save_manager.hpp"

namespace game {

void resetBestRecordWindow::OnFirstFrame() {
  backButton->OnClickListener.Subscribe(this, [this] { CloseWindow(); });
  decideButton->OnLongPressListener.Subscribe(this, &resetBestRecordWindow::Erase);
}

void resetBestRecordWindow::Erase() {
  SaveManager::saveDataGeneral->bestReachTime = NormalReachTime(NormalReachTime::kNoRecord);
  // Redraws the slot at once, which also hides its share button now that no record is set.
  besttimeSlot->SetValue();
  CloseWindow();
}

void resetBestRecord::OnFirstFrame() {
  EventTriggerMethod::SetEvent(*clickOb, PointerEventKind::Down, [this] { OnTap(); });
}

void resetBestRecord::OnTap() {
  // Every tap restarts the one-second countdown, so the limit applies to each pause, not to all
  // twenty taps together.
  zeroCor_.Stop();
  if (++clickCount_ < kRequiredTaps) {
    zeroCor_ = StartTask(ForgetTaps());
    return;
  }
  clickCount_ = 0;
  window->OpenWindow();
}

Routine resetBestRecord::ForgetTaps() {
  co_await RealSeconds(1);
  clickCount_ = 0;
}

}  // namespace game
