/*
 * Ties SDL's handles, and SDL itself, to C++ lifetimes: `Owned` frees a handle through the
 * `Deleter` overload that its type selects, `Require` turns a failed call into an exception, and a
 * `Video` spans the time in which video is up.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {

struct Deleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
  void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws `failure`, followed by SDL's own reason, unless `succeeded`.
inline void Require(bool succeeded, const char* failure) {
  // SDL keeps only its latest error message, so check a call before making another.
  if (!succeeded) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

/// Keeps SDL's video and events running.
class Video {
 public:
  Video() { Require(SDL_Init(SDL_INIT_VIDEO) == 0, "The display cannot be opened"); }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace engine::sdl
