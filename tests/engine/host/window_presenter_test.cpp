#include "engine/host/window_presenter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "engine/host/test_host.hpp"
#include "engine/host/window_setup.hpp"
#include "support/virtual_display.hpp"

// Last, for the X types that it brings.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

// SDL's video under X keeps a little of its message bus's memory after it quits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace engine {
namespace {

/// The window's own in the X server.
std::optional<std::pair<Display*, ::Window>> XWindowOf(SDL_Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return std::pair{info.info.x11.display, info.info.x11.window};
}

/// The window's pixels, as the X server holds them, that are not `colour`.
int PixelsNotOf(SDL_Window& window, SDL_Color colour) {
  const auto xWindow = XWindowOf(window);
  XWindowAttributes attributes;
  if (!xWindow || !XGetWindowAttributes(xWindow->first, xWindow->second, &attributes)) return -1;
  XImage* const image = XGetImage(xWindow->first, xWindow->second, 0, 0, attributes.width,
                                  attributes.height, AllPlanes, ZPixmap);
  if (!image) return -1;
  int wrong = 0;
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      wrong += ((pixel >> 16) & 0xff) != colour.r || ((pixel >> 8) & 0xff) != colour.g ||
               (pixel & 0xff) != colour.b;
    }
  }
  XDestroyImage(image);
  return wrong;
}

/// As the window system may resize a window: SDL hears of it only when it next reads its events.
void ResizeUnheard(SDL_Window& window, int side) {
  const auto xWindow = XWindowOf(window);
  ASSERT_TRUE(xWindow);
  XResizeWindow(xWindow->first, xWindow->second, side, side);
  XSync(xWindow->first, False);
}

void Resize(SDL_Window& window, Cell size) {
  SDL_SetWindowSize(&window, size.x, size.y);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  Cell now;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SDL_PumpEvents();
    SDL_GetWindowSizeInPixels(&window, &now.x, &now.y);
  } while (now != size && std::chrono::steady_clock::now() < end);
  ASSERT_EQ(now, size);
}

/// A window of its own, in a virtual display, whose frames the presenter shows.
class WindowPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.reset(
        SDL_CreateWindow("", 0, 0, 60, 40, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    ASSERT_NE(window_, nullptr);
    renderer_ = CreateRenderer(*window_);
    presenter_.emplace(*window_, *renderer_);
    PinLoadedLibraries();
    // The virtual display draws with the software rasteriser.
    if (display_.Started()) EXPECT_TRUE(presenter_->Copies());
  }

  /// Draws a frame of one colour and shows it, as the graphics device does.
  void Show(SDL_Color colour) {
    presenter_->BeforeDrawing();
    SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(renderer_.get());
    presenter_->Present();
  }

  const VirtualDisplay display_;
  // Before the video starts.
  const bool x11Chosen_ = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  const sdl::Video video_;
  sdl::Owned<SDL_Window> window_;
  sdl::Owned<SDL_Renderer> renderer_;
  std::optional<WindowPresenter> presenter_;
};

TEST_F(WindowPresenterTest, EveryFrameShowsWholeInTheWindowThroughResizes) {
  const struct {
    SDL_Color colour;
    Cell size;
  } frames[] = {{{200, 30, 40, 255}, {60, 40}}, {{20, 180, 60, 255}, {60, 40}},
                {{30, 40, 220, 255}, {90, 70}}, {{240, 200, 10, 255}, {90, 70}},
                {{90, 90, 90, 255}, {50, 30}},  {{10, 220, 220, 255}, {50, 30}}};
  for (const auto& frame : frames) {
    Resize(*window_, frame.size);
    Show(frame.colour);
    EXPECT_EQ(PixelsNotOf(*window_, frame.colour), 0) << frame.size.x << "x" << frame.size.y;
  }
}

TEST_F(WindowPresenterTest, TheFirstFrameShownAfterTheWindowWasHiddenFillsIt) {
  constexpr SDL_Color kBefore{200, 30, 40, 255}, kHidden{20, 180, 60, 255},
      kAfter{30, 40, 220, 255};
  // While the window is hidden the renderer may swap a frame, after which the driver reads the
  // window's size afresh, and the window may be resized, by SDL or by the window system before
  // SDL hears of it.
  const struct {
    const char* name;
    std::function<void()> whileHidden;
  } cases[] = {
      {"nothing", [] {}},
      {"a frame, resized by SDL",
       [&] {
         Show(kHidden);
         Resize(*window_, {70, 70});
       }},
      {"a frame, resized unheard",
       [&] {
         Show(kHidden);
         ResizeUnheard(*window_, 80);
       }},
      {"resized unheard, a frame",
       [&] {
         ResizeUnheard(*window_, 90);
         Show(kHidden);
       }},
  };
  for (const auto& [name, whileHidden] : cases) {
    // The second frame at least is copied.
    Show(kBefore);
    Show(kBefore);
    SDL_HideWindow(window_.get());
    whileHidden();
    SDL_ShowWindow(window_.get());
    Show(kAfter);
    EXPECT_EQ(PixelsNotOf(*window_, kAfter), 0) << name;
  }
}

}  // namespace
}  // namespace engine
