/*
 * Counts the presses on its node and wakes the tester when enough come in a row. Each press
 * restarts a timer in real time that clears the count, so the limit holds for each pause and not
 * for the whole series.
 */
#include "debug/monkey/monkey_test_activator.hpp"

#include "core/widgets/event_trigger_method.hpp"
#include "debug/monkey/monkey_test_manager.hpp"
#include "engine/scene/scene.hpp"

namespace game {
namespace {

constexpr int kPressesToWake = 30;
constexpr float kLongestPause = 1;

}  // namespace

void MonkeyTestActivator::OnFirstFrame() {
  EventTriggerMethod::SetEvent(GetNode(), PointerEventKind::Down, [this] { OnClick(); });
}

void MonkeyTestActivator::OnClick() {
  if (++clickCount_ >= kPressesToWake) {
    // The next waking takes a full series again.
    clickCount_ = 0;
    if (auto* tester = Scene::Find<MonkeyTestManager>()) tester->GetNode().SetActive(true);
  }
  zeroCor_.Stop();
  zeroCor_ = StartRoutine(ForgetPresses());
}

Routine MonkeyTestActivator::ForgetPresses() {
  co_await RealSeconds(kLongestPause);
  clickCount_ = 0;
}

}  // namespace game
