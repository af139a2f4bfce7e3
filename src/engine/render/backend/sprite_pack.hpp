#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.hpp"

namespace engine {

using SpriteTable = std::map<std::string, Sprite, std::less<>>;

/// Reads the index of a sprite pack; each sprite reads its own pixels when they are needed.
/// Throws `AssetError`, naming the file, when it is missing or damaged.
SpriteTable ReadSpritePack(const std::string& path);

/// The pack that the build puts beside the program, read once.
const SpriteTable& BakedSprites();

}  // namespace engine
