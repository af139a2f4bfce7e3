#pragma once

#include <functional>

namespace engine {

class Node;

/// Makes a game's nodes under the scene's root.
using SceneBuilder = std::function<void(Node& root)>;

/// Tells the scene that the game leaves or returns. On leaving, it waits for all files to be
/// written.
void SetApplicationPaused(bool paused);

}  // namespace engine
