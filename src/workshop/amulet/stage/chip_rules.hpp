#pragma once

#include <optional>
#include <vector>

#include "menu/placing/placing_grid.hpp"
#include "state/items/amulet_info.hpp"

// Where chips may lie on an amulet, and which of them come off together.

namespace game::AmuletMenu {

using Chip = AmuletInfo::SetOreStats;

inline constexpr PlacingGrid kCaseGrid{AmuletInfo::CaseLength, 150};

/// Tiles need cells of their own, plugs may share theirs, and a plug cover needs a bare plug.
bool Fits(const std::vector<Chip>& chips, const Chip& chip);

/// The chip that a finger on `cell` picks up: a plug cover, else the one that was set last.
std::optional<Chip> ChipAt(const std::vector<Chip>& chips, Cell cell);

/// Removes `chip` and the plug covers that then have no plug to sit on. Returns them all.
std::vector<Chip> TakeOff(std::vector<Chip>& chips, Chip chip);

}  // namespace game::AmuletMenu
