#include "engine/host/page_maker.hpp"

namespace engine {

PageMaker::PageMaker(GlDrawer& drawer) : drawer_(drawer) {
  SDL_Window* const shown = SDL_GL_GetCurrentWindow();
  const SDL_GLContext current = SDL_GL_GetCurrentContext();
  sdl::Require(shown && current, "Pages cannot be made ahead without a context");
  window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  sdl::Require(window_ != nullptr, "A window for making pages ahead cannot be opened");
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  context_.reset(SDL_GL_CreateContext(window_.get()));
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // Making a context makes it current.
  SDL_GL_MakeCurrent(shown, current);
  sdl::Require(context_ != nullptr, "A context for making pages ahead cannot be made");

  thread_ = std::thread([this] { Run(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return started_.has_value(); });
  if (*started_) return;
  lock.unlock();
  thread_.join();
  sdl::Require(false, "A context for making pages ahead cannot be used");
}

PageMaker::~PageMaker() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  // The contexts share their textures, so this one may delete what the other made.
  if (made_) drawer_.DeletePage(*made_);
}

bool PageMaker::Place(const Order& order) {
  if (ordered_) return false;
  ordered_ = order;
  {
    const std::scoped_lock lock(mutex_);
    toMake_ = order;
  }
  changed_.notify_all();
  return true;
}

bool PageMaker::Ready() {
  const std::scoped_lock lock(mutex_);
  return made_.has_value();
}

std::optional<GlDrawer::Page> PageMaker::Take() {
  if (!ordered_) return std::nullopt;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return made_.has_value(); });
  ordered_.reset();
  return std::exchange(made_, std::nullopt);
}

void PageMaker::Run() {
  const bool current = SDL_GL_MakeCurrent(window_.get(), context_.get()) == 0;
  std::unique_lock lock(mutex_);
  started_ = current;
  changed_.notify_all();
  while (current) {
    changed_.wait(lock, [&] { return stopping_ || toMake_; });
    if (stopping_) break;
    const Order order = *std::exchange(toMake_, std::nullopt);
    lock.unlock();
    const GlDrawer::Page page = drawer_.MakePage(order.width, order.height, order.point);
    // Another context may use the page only once this one has finished making it.
    drawer_.Finish();
    lock.lock();
    made_ = page;
    changed_.notify_all();
  }
  lock.unlock();
  if (current) SDL_GL_MakeCurrent(window_.get(), nullptr);
  // SDL keeps what it knows of a thread that it did not start until told.
  SDL_TLSCleanup();
}

}  // namespace engine
