#pragma once

#include "core/kit/surfaces.hpp"

namespace game {

// Pieces shared by the screens on which totems and haniwa are put into slots.

/// An invisible node that catches touches.
Node& AddTapArea(Node& parent, std::string name, const kit::Place& place = kit::Fill());

/// Covers `parent` with a padlock and a line that says how to open it.
Node& AddUpgradeLock(Node& parent, kit::Words hint);

/// The number of a slot, counted from 1, on the top left corner of its card.
void AddSlotNumber(Node& card, int slotIndex);

}  // namespace game
