#pragma once

#include <string>

#include "engine/render/backend/pack_format.hpp"

namespace bake {

struct BakedSprite {
  engine::pack::Entry entry;
  std::string bytes;
};

/// Draws an SVG document and fills in all of the sprite but its name, hash and offset.
/// Throws `std::runtime_error` for a document that cannot be a sprite.
void BakeSvg(const std::string& svg, BakedSprite& sprite);

}  // namespace bake
