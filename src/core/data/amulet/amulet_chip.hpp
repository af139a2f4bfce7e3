#pragma once

#include <string>

#include "core/util/array_2d.hpp"

namespace game {

/// Saved as a number: the order is part of the save format.
enum class AmuletStat { BagSize, Battery, MoveSpeed, DigSpeed, CritDamage, CritChance, None };
/// The stats before `None`.
inline constexpr int kAmuletStatCount = static_cast<int>(AmuletStat::None);

class AmuletStatExt {
 public:
  /// The stat's icon as a rich-text tag.
  static std::string GetStatImgStr(AmuletStat stat);
};

/// A tile takes power from the cell beneath it; plugs that share a cell pass power on.
enum class ChipStats { Empty, Tile, Plug };
inline constexpr int kChipLength = 3;
using ChipGrid = Array2D<ChipStats>;

}  // namespace game
