#pragma once

#include <functional>
#include <string>

#include "engine/host/application.hpp"

namespace engine {

struct WindowOptions {
  std::string title;
  /// Names the user's data folder.
  std::string dataName;
  /// The sprite that the desktop shows for the window; ignored when there is none of that name.
  std::string iconSprite;
  /// Work for the scene that needs no window, such as reading tables. It runs on another thread
  /// while the window and its renderer are made, and may touch the run's state; what it throws
  /// stops the game.
  std::function<void()> prepare;
};

/// Runs the scene in a window until that is closed or the process is asked to end, and returns the
/// exit status. What stops the game from starting is shown to the player and printed. The scene is
/// built, and its first frame updated and painted, after `prepare` on its thread while the
/// renderer starts: none of that may touch the window.
int RunInWindow(const WindowOptions& options, const SceneBuilder& buildScene);

}  // namespace engine
