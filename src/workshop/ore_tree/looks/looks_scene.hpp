#pragma once

#include "core/game.hpp"

namespace game {

class building_OreTree;
class oreTreeLook;
class SkyFallOreTreeAnimManager;

/// The leaves are drawn in greys and take one of these.
inline constexpr Color kOreTreeGreen = Color::Hex(0x58c888);
inline constexpr Color kOreTreePink = Color::Hex(0xf0a0c8);

/// Puts the growing tree in the place of the building's picture.
oreTreeLook& BuildOreTreeLook(building_OreTree& building);

SkyFallOreTreeAnimManager& BuildSkyFallTree(Node& world, const oreTreeLook& look, Node& player);

}  // namespace game
