/*
 * Moves the time of the latest touch-down into the one before it, so that the gap between two
 * presses can be held against kRunSeconds.
 */
#include "tutorial/window/tap_rhythm.hpp"

#include <algorithm>

#include "engine/base/run.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input.hpp"

namespace game {
namespace {

struct Presses {
  // Far in the past, so that the first press has a huge gap behind it.
  double latest = -1e9;
  double before = -1e9;
};

RunStatic<Presses> presses;

}  // namespace

bool TapRhythm::LatestPressKeptUpARun() { return presses->latest - presses->before < kRunSeconds; }

void TapRhythm::OnUpdate() {
  const auto& touches = Input::Touches();
  if (std::ranges::none_of(touches,
                           [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
    return;
  }
  presses->before = presses->latest;
  presses->latest = Clock::RealNow();
}

}  // namespace game
