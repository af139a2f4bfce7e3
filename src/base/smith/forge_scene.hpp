#pragma once

#include "core/game.hpp"

namespace engine {
class Animator;
}

namespace game {

/// The inside of the smithy, about as large as the screen and centred on its node.
struct Forge {
  /// The middle of the anvil's face.
  static constexpr Vec2 kAnvilTop{0, -250};

  Node& node;
  /// Its state "strike" hits what lies on the anvil.
  Animator& hammer;
};

Forge BuildForge(Node& parent);

}  // namespace game
