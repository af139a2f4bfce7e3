#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/host/gl_drawer.hpp"
#include "engine/host/sdl.hpp"

namespace engine {

/// Makes pages for a drawer ahead of need, one at a time, on a thread of its own with a context
/// that shares the drawer's textures. A software rasteriser clears a page's memory as it makes it,
/// which the system has only just handed over: about 25 ms for a page of 4096 by 2048 texels,
/// more than a frame can spare. The drawer must make pages without holding the textures that the
/// contexts share meanwhile (`GlDrawer::MakesPagesAside`), or frames drawn then would wait.
class PageMaker {
 public:
  /// Starts the thread with a hidden window and a context of its own that shares the textures of
  /// the context current on this thread, which stays current. Throws if either cannot be made.
  explicit PageMaker(GlDrawer& drawer);
  /// Deletes a page that was made and not taken.
  ~PageMaker();
  PageMaker(const PageMaker&) = delete;
  PageMaker& operator=(const PageMaker&) = delete;

  /// A page for the atlas's page `index`.
  struct Order {
    int index = 0;
    int width = 0;
    int height = 0;
    bool point = false;
  };
  /// Starts making a page, unless one is ordered and not yet taken. Returns whether it did.
  bool Place(const Order& order);
  /// The order not yet taken.
  const std::optional<Order>& Ordered() const { return ordered_; }
  /// Whether the page ordered has been made.
  bool Ready();
  /// The page ordered, waiting until it is made: from then on the caller owns it. None when
  /// nothing is ordered.
  std::optional<GlDrawer::Page> Take();

 private:
  /// Of the context, which is not SDL's own type, so that it can be owned.
  struct ContextDeleter {
    void operator()(void* context) const { SDL_GL_DeleteContext(context); }
  };

  void Run();

  GlDrawer& drawer_;
  sdl::Owned<SDL_Window> window_;
  std::unique_ptr<void, ContextDeleter> context_;
  std::optional<Order> ordered_;

  std::mutex mutex_;
  std::condition_variable changed_;
  /// Under the lock, as the thread tells them and is told.
  std::optional<bool> started_;
  std::optional<Order> toMake_;
  std::optional<GlDrawer::Page> made_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
