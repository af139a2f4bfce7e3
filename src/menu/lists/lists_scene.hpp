#pragma once

#include "core/kit/place.hpp"
#include "menu/lists/item_lists.hpp"

namespace game {

class BuildingMenuManager;

// The one list of each kind that all menus share, with its filter window; the first call builds it.

bagGimloList& SharedGimloList(BuildingMenuManager& menus);
bagGimloCaseList& SharedGimloCaseList(BuildingMenuManager& menus);
bagHaniwaList& SharedHaniwaList(BuildingMenuManager& menus);
bagAmuletList& SharedAmuletList(BuildingMenuManager& menus);
bagOreTreeCaseList& SharedOreTreeCaseList(BuildingMenuManager& menus);

/// The empty box "list_parent" that a list fills while it is open, by default between a page's
/// title and its buttons. `above` and `below` leave further room.
Node& AddListParent(Node& page, float above = 0, float below = 0);

}  // namespace game
