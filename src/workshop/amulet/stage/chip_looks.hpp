#pragma once

#include "core/data/amulet/amulet_chip.hpp"
#include "core/game.hpp"
#include "core/util/direction.hpp"
#include "engine/render/sprite.hpp"

namespace game {
class amuletHelpChipInfo;
}

namespace game::AmuletMenu {

const amuletHelpChipInfo& HelpChip(int index);

/// The picture of an ore's chip, or of a help chip in the colours of the stat that it lowers.
Sprite ChipSprite(int dataID, bool isOre, AmuletStat minusStat, bool powered = false);

/// Turns a chip's picture clockwise by the quarter turns that `oreDir` stands for.
void TurnChip(const Image& picture, Direction oreDir);

}  // namespace game::AmuletMenu
