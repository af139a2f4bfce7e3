/*
 * Runs coroutines against the scene's frames: what they wait on, what ends them, and where their
 * results and errors go. A routine runs at once up to its first wait, so the counts below include
 * a step made before any frame has passed.
 */
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

using RoutineTest = SceneTest;

// Has no end of its own; it stops only when its owner or the test ends it.
Routine Count(int* count, Wait wait) {
  for (;;) {
    ++*count;
    co_await wait;
  }
}

Task<int> Fetch(bool fail) {
  co_await NextFrame();
  if (fail) throw std::runtime_error("no luck");
  co_return 7;
}

Routine FetchTwice(int* result) {
  *result = co_await Fetch(false);
  *result = co_await Fetch(true);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAndRealOnesDoNot) {
  int scaled = 0;
  int real = 0;
  StartDetached(Count(&scaled, Seconds(0.5f)));
  StartDetached(Count(&real, RealSeconds(0.5f)));
  Advance(1);
  Clock::SetTimeScale(0);
  Advance(1);
  // The scaled one counts at 0, 0.5 and 1 second and then freezes; the real one also counts at 1.5
  // and 2.
  EXPECT_EQ(scaled, 3);
  EXPECT_EQ(real, 5);
}

TEST_F(RoutineTest, HidingEndsRoutinesForGoodWhileTasksLastUntilDestruction) {
  Node& node = Scene::Root().AddChild();
  auto& owner = node.Add<Component>();
  int routine = 0;
  int task = 0;
  owner.StartRoutine(Count(&routine, NextFrame()));
  const RoutineHandle handle = owner.StartTask(Count(&task, NextFrame()));
  node.SetActive(false).SetActive(true);
  Frames(2);
  node.Destroy();
  Frames(3);
  EXPECT_EQ(routine, 1);
  // One at the start, two in the frames after the node is shown again, and one more in the frame
  // after Destroy, so the node does not go at once. The routine was ended by hiding and does not
  // resume.
  EXPECT_EQ(task, 4);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ResultsReachTheCallerAndAnUnawaitedFailureIsLogged) {
  int result = 0;
  StartDetached(FetchTwice(&result));
  // The first frame delivers 7. The second throws before anything is assigned, so the 7 stays.
  Frames(2);
  EXPECT_EQ(result, 7);
  ExpectLogged("no luck");
}

}  // namespace
}  // namespace engine
