#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// The pictures of a frame animation, in order.
struct AnimSprite {
  std::vector<Sprite> sprites;

  int SpriteNum() const { return static_cast<int>(sprites.size()); }
};

}  // namespace game
