/*
 * Defers `LateStart` by one frame through a routine begun on the first.
 */
#include "core/scene/late_start_component.hpp"

namespace game {

void LateStartComponent::OnFirstFrame() { StartRoutine(WaitOneFrame()); }

Routine LateStartComponent::WaitOneFrame() {
  co_await NextFrame();
  LateStart();
}

}  // namespace game
