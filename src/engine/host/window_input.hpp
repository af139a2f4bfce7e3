#pragma once

#include <map>

#include "engine/host/sdl.hpp"

namespace engine {

struct WindowFit;

/// Passes a window's mouse, touches, keys and typing on to `InputFeed`.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window& window);

  void Handle(const SDL_Event& event, const WindowFit& fit);
  /// Lifts all that is held, since its release will not be reported.
  void Cancel();
  /// Lets the input method work while, and only while, the game is editing text.
  void SyncTextEntry(const WindowFit& fit);

 private:
  void HandleMouse(const SDL_Event& event, const WindowFit& fit);
  void HandleTouch(const SDL_TouchFingerEvent& touch, const WindowFit& fit);
  void HandleKey(const SDL_KeyboardEvent& event);

  SDL_Window& window_;
  /// The engine's small finger numbers, by the device's own.
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
