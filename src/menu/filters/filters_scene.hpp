#pragma once

#include "core/kit/place.hpp"
#include "menu/filters/bag_list_filter.hpp"

namespace game {

/// A window that is wide enough for a section, and the room in it above its buttons.
kit::Place FilterWindowPlace();
kit::Place FilterSectionsPlace();

// Each makes a closed window.

bagListFilterBase& BuildGimloFilter(Node& parent);
bagListFilterBase& BuildGimloCaseFilter(Node& parent);
bagListFilterBase& BuildHaniwaFilter(Node& parent);
bagListFilterBase& BuildAmuletFilter(Node& parent);
bagListFilterBase& BuildOreTreeCaseFilter(Node& parent);

}  // namespace game
