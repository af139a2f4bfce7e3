/*
 * Connects companion components to a button's events on their first frame, so calls put into a
 * clickEvent list after that frame are not bound. The stack takes its actions at any time, since
 * it subscribes one method that looks up the top action at each click.
 */
#include "core/buttons/button_companions.hpp"

#include <stdexcept>

#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event_trigger.hpp"

namespace game {

void customButtonSetClick::OnFirstFrame() {
  auto& button = GetNode().Require<CustomButton>();
  for (const Action& call : clickEvent) button.OnClickListener.Subscribe(this, call);
}

void CustomButtonSetLong::OnFirstFrame() {
  auto& button = GetNode().Require<CustomButtonLongPress>();
  for (const Action& call : clickEvent) button.OnLongPressListener.Subscribe(this, call);
}

void CustomButtonStackEvent::OnFirstFrame() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(
      this, &CustomButtonStackEvent::OnButtonClickEvent);
}

void CustomButtonStackEvent::RemoveLatestEvent() {
  if (clickMethods_.empty()) throw std::out_of_range("The button has no action to remove");
  clickMethods_.pop_back();
}

void CustomButtonStackEvent::OnButtonClickEvent() {
  if (clickMethods_.empty()) return;
  // The action may push others, which stay above its place.
  const size_t top = clickMethods_.size() - 1;
  // A copy, because an action that pushes another may reallocate the vector while it runs.
  const ClickMethod method = clickMethods_[top];
  method();
  // With [A, B], B runs at place 1; if it pushes C, erasing place 1 leaves [A, C]. If B has
  // already removed itself, the size is 1 and nothing more goes.
  if (top < clickMethods_.size()) clickMethods_.erase(clickMethods_.begin() + top);
}

void buttonLock::OnFirstFrame() {
  EventTrigger::Of(*overlay).On(PointerEventKind::Down).Subscribe(this, [this](const auto&) {
    Refuse();
  });
}

void buttonLock::Refuse() {
  SoundManager::PlayCancel();
  monoTween_.SetTween(Shake(padlock, 0.7f, 15.f, 15).Unscaled());
}

}  // namespace game
