#pragma once

#include <string>

#include "core/kit/text.hpp"
#include "engine/ui/button.hpp"

namespace game {

// Plain parts for the tools that lay something of their own over the game.

/// A canvas in front of the game and behind the developer panel.
Node& ToolCanvas(Node& tool);

/// A silent button whose child 0 is its text.
Button& ToolButton(Node& parent, std::string name, const kit::Place& place, std::string text);

}  // namespace game
