#pragma once

#include "core/kit/place.hpp"
#include "state/items/views/amulet_case_view.hpp"
#include "state/items/views/amulet_power_star.hpp"
#include "state/items/views/amulet_stats_display.hpp"
#include "state/items/views/info_fav_component.hpp"

// Panels that tell about an item, for notices, lists and menus. Each fits itself to the place it is
// given.

namespace game {

/// Give it a square place.
AmuletCaseView& BuildAmuletCase(Node& parent, const kit::Place& place);

/// A row from the left; give it a place four times as wide as it is high.
AmuletMaterialsView& BuildAmuletMaterials(Node& parent, const kit::Place& place);

/// Give it a place 500 by 64, and scale its node for a smaller bar. The bar grows from the pivot.
amuletPowerStar& BuildAmuletPowerStar(Node& parent, const kit::Place& place);

/// For paper: up to seven lines of stats, which shrink to fit, over one line for the bonus.
amuletStatsDisplay& BuildAmuletStatsDisplay(Node& parent, const kit::Place& place,
                                            float fontSize = 38);

/// The dark band that says that an amulet is cursed.
Node& BuildCurseBand(Node& parent, const kit::Place& place);

/// The button "favourite", for any item.
infoFavComponent& BuildFavouriteToggle(Node& parent, const kit::Place& place);

}  // namespace game
