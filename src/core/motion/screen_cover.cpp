/*
 * Switches the one cover's canvas through the scene entity; delayed switches run as separate
 * routines and do not cancel each other.
 */
#include "core/motion/screen_cover.hpp"

#include "engine/render/canvas.hpp"

namespace game {

void ScreenCover::SetActive(bool judge) { Entity().canvas->SetEnabled(judge); }

void ScreenCover::SetActiveDelay(bool judge, float time) {
  Entity().StartRoutine(SetActiveAfter(judge, time));
}

bool ScreenCover::IsActive() { return Entity().canvas->IsEnabled(); }

Routine ScreenCover::SetActiveAfter(bool judge, float time) {
  co_await Seconds(time);
  SetActive(judge);
}

}  // namespace game
