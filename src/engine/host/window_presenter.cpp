#include "engine/host/window_presenter.hpp"

#include <SDL_syswm.h>

#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER

/// Whether `list`, names parted by spaces, holds `name`.
bool Names(std::string_view list, std::string_view name) {
  for (size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Whether the context draws with one of the software rasterisers that ask for the window's size
/// after every swap.
bool RasterisesInSoftware() {
  const auto getString = Find<const unsigned char* (*)(unsigned)>("glGetString");
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

WindowPresenter::WindowPresenter(SDL_Window& window, SDL_Renderer& renderer)
    : window_(window), renderer_(renderer) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The renderer's context must be one of GLX's, drawing into this window.
  const auto currentDrawable = Find<XID (*)()>("glXGetCurrentDrawable");
  const auto extensions = Find<const char* (*)(Display*, int)>("glXQueryExtensionsString");
  const auto copy = Find<void (*)(Display*, XID, int, int, int, int)>("glXCopySubBufferMESA");
  Display* const display = info.info.x11.display;
  if (!currentDrawable || !extensions || !copy || currentDrawable() != info.info.x11.window) return;
  const char* const names = extensions(display, DefaultScreen(display));
  if (!names || !Names(names, "GLX_MESA_copy_sub_buffer") || !RasterisesInSoftware()) return;
  copy_ = reinterpret_cast<CopyFunction>(copy);
  display_ = display;
  drawable_ = info.info.x11.window;
  SDL_AddEventWatch(Watch, this);
}

WindowPresenter::~WindowPresenter() {
  if (copy_) SDL_DelEventWatch(Watch, this);
}

int WindowPresenter::Watch(void* presenter, SDL_Event* event) {
  auto& self = *static_cast<WindowPresenter*>(presenter);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(&self.window_))
    self.resized_ = true;
  return 0;
}

SDL_Point WindowPresenter::OutputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return size;
}

bool WindowPresenter::Fits() const {
  const SDL_Point size = OutputSize();
  return !resized_ && size.x == swappedSize_.x && size.y == swappedSize_.y;
}

bool WindowPresenter::Shown() const {
  return !(SDL_GetWindowFlags(&window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void WindowPresenter::Swap() {
  SDL_RenderFlush(&renderer_);
  SDL_GL_SwapWindow(&window_);
  swappedSize_ = OutputSize();
  resized_ = false;
  swappedLast_ = true;
}

void WindowPresenter::BeforeDrawing() {
  // Shows the last frame once more, which the window holds already.
  if (copy_ && swappedSize_.x >= 0 && Shown() && !Fits()) Swap();
}

void WindowPresenter::Present() {
  if (!copy_) return SDL_RenderPresent(&renderer_);
  if (!Shown()) {
    // The renderer shows nothing in a window that is hidden, and may swap or not: the first
    // frame shown again is swapped, before it is drawn.
    SDL_RenderPresent(&renderer_);
    resized_ = true;
    return;
  }
  // The driver has asked for the window's size since the swap, and the X server sent word of
  // every change before it answered: SDL is to read it, so that the copy is never larger than
  // the driver's buffers.
  if (std::exchange(swappedLast_, false)) SDL_PumpEvents();
  if (!Fits()) return Swap();
  const SDL_Point size = OutputSize();
  SDL_RenderFlush(&renderer_);
  copy_(display_, drawable_, 0, 0, size.x, size.y);
}

}  // namespace engine
