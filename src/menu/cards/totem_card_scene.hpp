#pragma once

#include <string>

#include "core/kit/place.hpp"
#include "menu/cards/totem_stats_display.hpp"

namespace game {

inline constexpr float kTotemCardHeight = 420;

/// A sheet of paper, at least `kTotemCardHeight` high and 860 wide, which catches touches. Its
/// enchant names open the catalog.
totemStatsDisplay& BuildTotemCard(Node& parent, std::string name, const kit::Place& place);

}  // namespace game
