#pragma once

#include <string_view>

#include "core/game.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

/// A child that shows a sprite in the world, at an order of `world_order`; `position` is in cells.
/// It looks the sprite up by name, so a builder that runs for every block should keep its own.
inline SpriteRenderer& AddWorldSprite(Node& parent, std::string_view sprite, int order,
                                      Vec2 position = {0, 0}) {
  Node& node = parent.AddChild(std::string(sprite.substr(sprite.find('/') + 1)));
  return node.SetPosition(position).Add<SpriteRenderer>(Sprite::Load(sprite), order);
}

}  // namespace game
