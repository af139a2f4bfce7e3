/*
 * Flips a stored flag on a click while interactable, shows the mark that matches it, and raises
 * `changed` only for a new state.
 */
#include "engine/ui/toggle.hpp"

#include "engine/scene/node.hpp"

namespace engine {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  changed.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) SetOn(!on_);
}

void Toggle::OnFirstFrame() { SetOnSilently(on_); }

}  // namespace engine
