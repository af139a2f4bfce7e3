/*
 * Checks which stored values outlive a game run by TestHost, and how windows of several shapes are
 * fitted to the screen. A component adds one to a stored number when it is told of a pause, so the
 * number shows which ways of ending a run reach it. The fitting cases need no host.
 */
#include <filesystem>

#include "engine/host/test_host.hpp"
#include "engine/host/window_fit.hpp"
#include "engine/scene/node.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/clock.hpp"
#include "support/scene_test.hpp"

namespace engine {
namespace {

using HostTest = SceneTest;

struct QuitCounter : Component {
  void OnApplicationPause(bool) override {
    Preferences::SetInt("quits", Preferences::GetInt("quits") + 1);
  }
};

TEST_F(HostTest, QuittingSavesAndKillingDoesNot) {
  const auto build = [](Node& root) { root.AddChild().Add<QuitCounter>(); };
  TestHost host;
  host.Start(build);
  Clock::SetTargetFrameRate(30);
  host.Advance(1);
  EXPECT_EQ(Clock::Frame(), 30);

  host.Restart();
  EXPECT_EQ(Clock::Frame(), 0);
  EXPECT_EQ(Preferences::GetInt("quits"), 1);

  host.Kill();
  host.Start(build);
  // Still 1: the kill added nothing, and the number from the restart was kept.
  EXPECT_EQ(Preferences::GetInt("quits"), 1);
}

TEST_F(HostTest, AGivenDataFolderOutlivesTheHost) {
  const std::string folder = testing::TempDir() + "claydelver-kept";
  std::filesystem::remove_all(folder);
  const auto build = [](Node& root) { root.AddChild().Add<QuitCounter>(); };
  for (int run = 1; run <= 2; ++run) {
    // Each turn destroys its host, so the second can count to 2 only from what the folder kept.
    TestHost host({.dataFolder = folder + "/saves"});
    host.Start(build);
    host.Quit();
    EXPECT_EQ(Preferences::GetInt("quits"), run);
  }
  EXPECT_TRUE(std::filesystem::exists(folder + "/saves"));
  std::filesystem::remove_all(folder);
}

TEST(WindowFitTest, AddsHeightOrBars) {
  const struct {
    Cell window, corner, size;
    float screenHeight;
  } cases[] = {{{540, 960}, {0, 0}, {540, 960}, 1920},
               {{540, 1200}, {0, 0}, {540, 1200}, 2400},
               {{1000, 960}, {230, 0}, {540, 960}, 1920},
               {{540, 1460}, {0, 100}, {540, 1260}, 2520}};
  for (const auto& expected : cases) {
    const WindowFit fit(expected.window);
    EXPECT_EQ(fit.corner, expected.corner);
    EXPECT_EQ(fit.size, expected.size);
    EXPECT_EQ(fit.screenHeight, expected.screenHeight);
    // The corner as a fraction of the window: {230, 0} in 1000 by 960 gives {0.23, 0}, which must
    // land on the screen's top left, {0, 1920}, since y runs up there.
    const Vec2 topLeft = Vec2(fit.corner) / Vec2(fit.window);
    EXPECT_LT(glm::distance(fit.ToScreen(topLeft), Vec2(0, fit.screenHeight)), 0.01f);
  }
}

}  // namespace
}  // namespace engine
