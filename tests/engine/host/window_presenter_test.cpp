#include "engine/host/window_presenter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

/// The window's pixels, as the X server holds them, that are not `colour`.
int PixelsNotOf(SDL_Window& window, SDL_Color colour) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  Cell size;
  SDL_GetWindowSizeInPixels(&window, &size.x, &size.y);
  XImage* const image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, size.x, size.y,
                                  AllPlanes, ZPixmap);
  if (!image) return -1;
  int wrong = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      wrong += ((pixel >> 16) & 0xff) != colour.r || ((pixel >> 8) & 0xff) != colour.g ||
               (pixel & 0xff) != colour.b;
    }
  }
  XDestroyImage(image);
  return wrong;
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

TEST(WindowPresenterTest, EveryFrameShowsWholeInTheWindowThroughResizes) {
  const VirtualDisplay display;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  const sdl::Video video;
  const sdl::Owned<SDL_Window> window(
      SDL_CreateWindow("", 0, 0, 60, 40, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  ASSERT_NE(window, nullptr);
  const sdl::Owned<SDL_Renderer> renderer = CreateRenderer(*window);
  WindowPresenter presenter(*window, *renderer);
  PinLoadedLibraries();
  // The virtual display draws with the software rasteriser.
  if (display.Started()) EXPECT_TRUE(presenter.Copies());

  const struct {
    SDL_Color colour;
    Cell size;
  } frames[] = {{{200, 30, 40, 255}, {60, 40}}, {{20, 180, 60, 255}, {60, 40}},
                {{30, 40, 220, 255}, {90, 70}}, {{240, 200, 10, 255}, {90, 70}},
                {{90, 90, 90, 255}, {50, 30}},  {{10, 220, 220, 255}, {50, 30}}};
  for (const auto& frame : frames) {
    Resize(*window, frame.size);
    presenter.BeforeDrawing();
    SDL_SetRenderDrawColor(renderer.get(), frame.colour.r, frame.colour.g, frame.colour.b, 255);
    SDL_RenderClear(renderer.get());
    presenter.Present();
    EXPECT_EQ(PixelsNotOf(*window, frame.colour), 0) << frame.size.x << "x" << frame.size.y;
  }
}

}  // namespace
}  // namespace engine
