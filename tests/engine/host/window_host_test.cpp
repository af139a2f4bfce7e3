#include "engine/host/window_host.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/host/sdl.hpp"
#include "engine/host/test_host.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input.hpp"
#include "support/virtual_display.hpp"

namespace engine {
namespace {

/// Well past the frames after which a still window idles, and those in which it was first shown.
constexpr int64_t kStillFrames = 60;

void Push(SDL_Event event) { EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

/// Asks for no redraw. Once the window has long been still, it lowers the frame rate to one a
/// second and presses the mouse from another thread, as a player's press comes while the loop
/// waits, and notes how the next frame answers; then it ends the game.
struct StillScreen : Component {
  void OnUpdate() override {
    if (Clock::Frame() == kStillFrames) {
      PinLoadedLibraries();
      Clock::SetTargetFrameRate(1);
      presser_ = std::jthread([] {
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .clicks = 1,
                         .x = 10,
                         .y = 10}});
      });
    } else if (Clock::Frame() == kStillFrames + 1) {
      pressSeen = Input::TouchCount() == 1 && Input::Touches()[0].phase == TouchPhase::Began;
      framesWaited = Clock::RealDelta() * static_cast<float>(Clock::TargetFrameRate());
      Push({.type = SDL_QUIT});
    }
  }

  static inline bool pressSeen = false;
  /// In frames of the rate in force.
  static inline float framesWaited = -1;

 private:
  std::jthread presser_;
};

/// The game's own loop, in a window of a virtual display, on a data folder of its own.
class WindowHostTest : public testing::Test {
 protected:
  WindowHostTest() {
    if (!mkdtemp(dataHome_.data())) ADD_FAILURE() << "no data folder";
    setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  }
  ~WindowHostTest() override {
    unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(dataHome_);
  }

  const VirtualDisplay display_;
  const bool x11Chosen_ = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  std::string dataHome_ = testing::TempDir() + "claydelver-window-host-XXXXXX";
};

// An idle window waits for its next frame a whole second here, unless input wakes it.
TEST_F(WindowHostTest, AStillScreenAnswersAPressInTheVeryNextFrame) {
  const int status = RunInWindow({.title = "still", .dataName = "still"},
                                 [](Node& root) { root.AddChild("still").Add<StillScreen>(); });
  EXPECT_EQ(status, EXIT_SUCCESS);
  EXPECT_TRUE(StillScreen::pressSeen);
  EXPECT_GE(StillScreen::framesWaited, 0);
  EXPECT_LT(StillScreen::framesWaited, 0.5f) << "the press waited for the idle frame";
}

}  // namespace
}  // namespace engine
