#include "engine/host/window_setup.hpp"

#include "engine/host/window_fit.hpp"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

}  // namespace

void SetVideoHints() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

sdl::Owned<SDL_Window> OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Cell size = WindowFit(Cell(Vec2(desktop.w, desktop.h) * kShareOfDesktop)).size;
  sdl::Owned<SDL_Window> window(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  sdl::Require(window != nullptr, "The window cannot be opened");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

sdl::Owned<SDL_Renderer> CreateRenderer(SDL_Window& window) {
  // Flat pictures need no depth or stencil, and a software rasteriser has a far cheaper way for
  // rectangles only into a target without them.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  sdl::Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE));
  SDL_RendererInfo info{};
  // The device draws with OpenGL ES 2 itself, in the renderer's context.
  sdl::Require(renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
                   std::string_view(info.name) == "opengles2",
               "OpenGL ES 2 is needed and cannot be started");
  return renderer;
}

}  // namespace engine
