/*
 * Shows that pauses are counted by holder: time stands still until the last hold lets go, in
 * whichever order, and then runs on at the scale set before.
 */
#include "engine/time/clock.hpp"

#include "support/scene_test.hpp"

namespace engine {
namespace {

using ClockTest = SceneTest;

TEST_F(ClockTest, TimeRunsAgainAtItsOwnScaleOnlyWhenTheLastPauseIsLetGo) {
  Clock::SetTimeScale(2);
  for (const bool menuFirst : {true, false}) {
    PauseHold menu;
    PauseHold window;
    menu.Take();
    window.Take();
    // A second Take by the same holder adds nothing, so one Release of it is enough.
    window.Take();
    (menuFirst ? menu : window).Release();
    const double start = Clock::Now();
    Advance(0.5f);
    EXPECT_EQ(Clock::Now(), start) << menuFirst;
    (menuFirst ? window : menu).Release();
    // Letting go twice does no harm.
    menu.Release();
    Advance(0.5f);
    // Half a real second at scale 2.
    EXPECT_NEAR(Clock::Now() - start, 1, 1e-4) << menuFirst;
  }
  {
    PauseHold forgotten;
    forgotten.Take();
  }
  EXPECT_EQ(Clock::TimeScale(), 2) << "a hold lets go when it is destroyed";
}

}  // namespace
}  // namespace engine
