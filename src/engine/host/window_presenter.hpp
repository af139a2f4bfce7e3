#pragma once

#include "engine/host/sdl.hpp"

namespace engine {

/// Shows in its window what a renderer has drawn there.
///
/// A software rasteriser under X takes a swap to mean that the window may have changed, and asks
/// the X server for its size again before the next frame's first drawing: a round trip on the
/// frame's own thread, every frame. Where the window system lets a program copy all of its back
/// buffer to the window instead, which shows the same pixels and asks nothing, a window whose size
/// has not changed since the last swap is shown that way; on any other driver, or window system,
/// a frame is swapped as the renderer does it.
class WindowPresenter {
 public:
  /// `renderer` must draw into `window` with OpenGL in its own context, and both must outlive the
  /// presenter.
  WindowPresenter(SDL_Window& window, SDL_Renderer& renderer);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  /// Before a frame draws into the window: once its size has changed, the driver is to find the
  /// new size, as a swap makes it do, so that the frame fills the window.
  void BeforeDrawing();
  /// Shows what has been drawn, with all that the renderer has queued.
  void Present();
  /// Whether frames of an unchanged size are copied rather than swapped.
  bool Copies() const { return copy_ != nullptr; }

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                int height);

  SDL_Point OutputSize() const;
  /// Whether the driver's buffers are those of the window as it is.
  bool Fits() const;
  bool Shown() const;
  void Swap();
  static int Watch(void* presenter, SDL_Event* event);

  SDL_Window& window_;
  SDL_Renderer& renderer_;
  CopyFunction copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  /// The window's size at the last swap, which the driver finds out at the first drawing after it.
  SDL_Point swappedSize_{-1, -1};
  /// Whether the window's size has changed since then.
  bool resized_ = false;
  /// Whether nothing has been shown since the swap.
  bool swappedLast_ = false;
};

}  // namespace engine
