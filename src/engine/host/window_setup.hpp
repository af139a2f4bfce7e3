#pragma once

#include <string>

#include "engine/base/math.hpp"
#include "engine/host/sdl.hpp"

namespace engine {

/// What the game's window is made with. The window host uses these, and so does the bare window
/// that the bench measures the game against, so that the two differ only in what they draw.

inline constexpr Cell kSmallestWindow{225, 400};

/// Hints for SDL's video, to be set before it starts.
void SetVideoHints();
/// A hidden, resizable window that takes most of the desktop in the game's shape.
sdl::Owned<SDL_Window> OpenWindow(const std::string& title);
/// OpenGL ES 2 with batching. Throws when only software rendering is to be had.
sdl::Owned<SDL_Renderer> CreateRenderer(SDL_Window& window);

}  // namespace engine
