/*
 * Builds the five item lists on demand and hands every menu the same one of each kind. The first
 * request makes a hidden list on a common shelf, with its toolbar and rows, and then a small
 * function adds the slots and filter of that kind. Later requests find the finished list. A menu
 * gives it a place with `AddListParent`, and the list moves there while open and back to the shelf
 * when closed.
 */
#include "menu/lists/lists_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/scene/stage_layers.hpp"
#include "menu/filters/filters_scene.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/list_rows.hpp"
#include "menu/lists/slots_scene.hpp"

namespace game {
namespace {

using namespace kit;

// The well with the rows starts 4 below this, so the two heights change together.
constexpr float kToolbarHeight = 124;
constexpr int kToolCount = 4;

/// Holds the closed lists, and the filter windows in front of every page.
Node& Shelf(BuildingMenuManager& menus) {
  // The shelf is found by its name among the children, and made at the first call.
  Node& safeArea = *menus.contents->Parent();
  for (Node* child : safeArea.Children()) {
    if (child->Name() == "lists") return *child;
  }
  return Box(safeArea, "lists", Fill(0, kTopBarHeight, 0, 0));
}

CustomButton& Tool(Node& toolbar, std::string name, int column, Skin skin, std::string_view icon) {
  // Made silent because the click handlers for sort, order and favourite play sounds themselves.
  CustomButton& button = Button(toolbar, std::move(name), Column(column, kToolCount, 8),
                                {.skin = skin, .sound = CustomButton::ButtonSoundType::None});
  Picture(button.GetNode(), "icon", Left(16, 10, 52, 52), icon);
  Label& caption = CaptionOf(button);
  caption.SetAutoSize(26, 36).SetWrap(true).SetLineSpacing(-35);
  caption.GetNode().Fill(70, 6, 12, 24);
  return button;
}

void BuildToolbar(homeBagListBase& list) {
  Node& toolbar = Box(list.GetNode(), "tools", TopBand(0, kToolbarHeight, 8));
  list.sortButton = Tool(toolbar, "sort", 0, Skin::Paper, "icons/list");
  list.orderButton = Tool(toolbar, "order", 1, Skin::Paper, "icons/sort");
  list.filterButton = Tool(toolbar, "filter", 2, Skin::Paper, "icons/filter");
  // The exception: its handler only opens the filter window, so the button has to bring its own
  // sound.
  list.filterButton->buttonSoundType = CustomButton::ButtonSoundType::Sub;

  // Fills the same column as the favourite button. That button is hidden while nothing is
  // selected, and this faint mark then shows in its place.
  Node& rest = Box(toolbar, "favourite_rest", Column(kToolCount - 1, kToolCount, 8));
  Plate(rest, "well", Fill(4, 4, 4, 14), "ui/inset_wood");
  Picture(rest, "mark", Center(0, 5, 64, 64), "icons/favourite_off").SetAlpha(0.35f);
  list.favoriteButton =
      Tool(toolbar, "favourite", kToolCount - 1, Skin::Paper, "icons/favourite_on");
}

void BuildRows(homeBagListBase& list) {
  Node& well =
      Plate(list.GetNode(), "well", Fill(0, kToolbarHeight + 4, 0, 0), "ui/inset_wood").GetNode();
  ScrollView& scroll = Scroller(well, "scroll", Fill(0, 8, 0, 8));
  scroll.thumb->Parent()->SetAnchoredPosition({-12, 0});
  list.rows = well.Add<ListRows>();
  list.rows->scroll = scroll;
  // Hangs in the well and not in the scrolled content, so it stays put whatever the content's
  // height.
  list.rows->emptyNote =
      Text(well, "empty", Fill(40), LocString("DataList", "Empty"), kOutlined.Tint(kPaperEdge))
          .GetNode();
}

/// `dress` gives a new list its rows and its filter.
template <class List, class Dress>
List& Shared(BuildingMenuManager& menus, Dress dress) {
  // Searched by type and not on the shelf, because an open list hangs under a menu's page.
  if (List* list = menus.GetNode().GetBelow<List>()) return *list;
  const Creation creation;
  Node& shelf = Shelf(menus);
  // Starts inactive; `Open` is what makes it visible.
  List& list = Box(shelf, "item_list").SetActive(false).Add<List>();
  BuildToolbar(list);
  BuildRows(list);
  // Runs after `BuildRows`, since it hangs the slots on `list.rows`.
  dress(list, shelf);
  return list;
}

}  // namespace

bagGimloList& SharedGimloList(BuildingMenuManager& menus) {
  return Shared<bagGimloList>(menus, [](bagGimloList& list, Node& shelf) {
    UseGimloSlots(*list.rows);
    // Needed before the first opening, which sets up the filter and listens to it.
    list.bagListFilter = BuildGimloFilter(shelf);
  });
}

bagGimloCaseList& SharedGimloCaseList(BuildingMenuManager& menus) {
  return Shared<bagGimloCaseList>(menus, [](bagGimloCaseList& list, Node& shelf) {
    UseGimloCaseSlots(*list.rows);
    list.bagListFilter = BuildGimloCaseFilter(shelf);
  });
}

bagHaniwaList& SharedHaniwaList(BuildingMenuManager& menus) {
  return Shared<bagHaniwaList>(menus, [](bagHaniwaList& list, Node& shelf) {
    // These slots also receive the list itself, to ask whether the change counts are to be shown.
    UseHaniwaSlots(*list.rows, list);
    list.bagListFilter = BuildHaniwaFilter(shelf);
  });
}

bagAmuletList& SharedAmuletList(BuildingMenuManager& menus) {
  return Shared<bagAmuletList>(menus, [](bagAmuletList& list, Node& shelf) {
    UseAmuletSlots(*list.rows);
    list.bagListFilter = BuildAmuletFilter(shelf);
  });
}

bagOreTreeCaseList& SharedOreTreeCaseList(BuildingMenuManager& menus) {
  return Shared<bagOreTreeCaseList>(menus, [](bagOreTreeCaseList& list, Node& shelf) {
    UseOreTreeCaseSlots(*list.rows);
    list.bagListFilter = BuildOreTreeCaseFilter(shelf);
  });
}

// Makes the empty frame that `Open` stretches the list over. `above` and `below` are added to the
// room already kept for the menu's title and buttons, so 0 for both uses all the space between
// them.
Node& AddListParent(Node& page, float above, float below) {
  return Box(page, "list_parent", Fill(16, kMenuTitleRoom + above, 16, kMenuButtonRoom + below));
}

}  // namespace game
