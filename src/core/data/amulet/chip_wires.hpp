#pragma once

#include "core/data/amulet/amulet_chip.hpp"

namespace game {

/// Pixels to a cell of a chip's card.
inline constexpr int kChipCellPixels = 16;

/// The wires that join an ore chip's tiles to each other and its plugs to a tile, as a mask of the
/// whole card.
BoolGrid OreChipWires(const ChipGrid& chip);
/// The same for a help chip, where only plugs straight beside a tile have one.
BoolGrid HelpChipWires(const ChipGrid& chip);

}  // namespace game
