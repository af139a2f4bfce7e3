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

/// Lets the player fall through the crown of the full-grown tree, which reaches over the landing.
void ConnectSkyFallTree(SkyFallOreTreeAnimManager& fall, const oreTreeLook& look);

}  // namespace game
