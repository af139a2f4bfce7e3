/*
 * Advances time over beats, the fade and the screen cover, then reads node scales or looks for
 * graphics at one screen point. A time scale of 0 separates motion on real time from motion that
 * waits for scaled time.
 */
#include "core/motion/fade_canvas.hpp"
#include "core/motion/mono_tween.hpp"
#include "core/motion/motion_scene.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_walk.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

class MotionTest : public SceneTest {
 protected:
  MotionTest() {
    const Creation creation;
    BuildFadeCanvas(Scene::Root(), 1);
    BuildScreenCover(Scene::Root(), 2);
  }

  static bool IsBlocked() { return !GraphicsAt({20, 1900}).empty(); }
};

TEST_F(MotionTest, RepeatedBeatsDriftOnlyInAHolderThatKills) {
  Node& killed = Scene::Root().AddChild();
  Node& completed = Scene::Root().AddChild();
  MonoTween killing;
  MonoTweenComplete completing;
  // The second beat starts 0.2 s into a 0.4 s one, near its peak. Killing leaves the node at about
  // 1.2, and the new beat returns to that; completing first puts it back to 1.
  for (const float seconds : {0.2f, 0.4f}) {
    killing.SetTween(TweenMethod::DoBeat(killed, 1.2f, 0.4f));
    completing.SetTween(TweenMethod::DoBeat(completed, 1.2f, 0.4f));
    Advance(seconds);
  }
  EXPECT_NEAR(killed.Scale().x, 1.2f, 1e-4f);
  EXPECT_EQ(completed.Scale(), Vec2(1));
}

TEST_F(MotionTest, TheFadeRunsOnRealTimeAndBlocksInputUntilItIsClear) {
  FadeCanvas& fade = FadeCanvas::Entity();
  Clock::SetTimeScale(0);
  bool cleared = false;
  fade.FadeOut([&] { fade.FadeIn(1, 0.5f, [&] { cleared = true; }); }, "Title", 0.5f);
  // 0.5 s out, 1 s of hold and 0.5 s in make 2 s: opaque at 1.4, still blocking at 1.95, clear by
  // 2.05.
  Advance(1.4f);
  EXPECT_EQ(fade.canvasGroup->Alpha(), 1);
  Advance(0.55f);
  EXPECT_TRUE(IsBlocked());
  Advance(0.1f);
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(MotionTest, ADelayedUncoveringWaitsForScaledTime) {
  EXPECT_FALSE(IsBlocked());
  ScreenCover::SetActive(true);
  ScreenCover::SetActiveDelay(false, 1);
  Clock::SetTimeScale(0);
  Advance(2);
  EXPECT_TRUE(IsBlocked());
  Clock::SetTimeScale(1);
  Advance(1);
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace game
