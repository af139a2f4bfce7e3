/*
 * Builds the storage building and its menu page. The page is made when the menu is first opened:
 * BuildPage lays out the rows, then adds for each kind a hidden list screen and the tile that
 * opens it, and last the bulk trash. Tiles appear in the order of the AddItemShelf and AddOreShelf
 * calls, as AddShelf derives each place from the number of shelves so far. InitSet of the menu
 * walks through the shelves, so they must exist before it runs.
 */
#include "base/storage/storage_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/storage/building_menu_storage.hpp"
#include "base/storage/bulk_trash/bulk_trash_scene.hpp"
#include "base/storage/storage_lists.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "engine/ui/layout.hpp"
#include "menu/lists/lists_scene.hpp"

namespace game {
namespace {

using namespace kit;
using Kind = buildingMenu_Storage::Kind;

constexpr int kShelfColumns = 2;
// Three rows of two hold the six kinds; a seventh shelf needs another row.
constexpr int kShelfRows = 3;
constexpr float kShelfGap = 20;

LocString StorageText(std::string key) { return LocString("Building_Storage", std::move(key)); }

// The name goes into node names, so "gimlos" gives the screen "gimlos_list", while the key picks
// the text. The picture is only a view and must point to text that outlives the look, as the
// literals in BuildPage do.
struct ShelfLook {
  Kind kind;
  std::string name;
  std::string key;
  std::string_view picture;
};

Node& AddScreen(Node& page, const ShelfLook& look) {
  Node& screen = Box(page, look.name + "_list").SetActive(false);
  AddMenuTitle(screen, StorageText(look.key));
  return screen;
}

void AddShelf(buildingMenu_Storage& menu, const ShelfLook& look, StorageList& list) {
  // Taken before the shelf is added. The fourth shelf has index 3, so it goes to row 3 / 2 = 1 and
  // column 3 % 2 = 1, the right half of the second row.
  const int index = static_cast<int>(menu.shelves.size());
  Node& row = menu.buttonParent->Find("shelves")->Child(index / kShelfColumns);
  Node& tile = Panel(row, look.name, Column(index % kShelfColumns, kShelfColumns, kShelfGap),
                     "ui/button_paper")
                   .GetNode();
  auto& button = tile.Add<CustomButtonSink>();
  button.autoSetLooks = false;
  Picture(tile, "picture", Center(0, 76, 220, 220), look.picture);
  Text(tile, "name", Center(0, -76, 440, 70), StorageText(look.key), kBody.Size(48));
  // A null pointer leaves the shelf's countText empty, which UpdateShelves takes as the sign to
  // skip the count.
  Label* count = look.kind == Kind::Ore
                     ? nullptr
                     : &Text(tile, "count", Center(0, -140, 440, 60),
                             StorageText("Count").With("Count", 0), kCaption.Size(44));
  menu.shelves.push_back({look.kind, button, count, Lock(tile), list});
}

// T must be one of the kinds instantiated in storage_lists.cpp.
template <class T>
void AddItemShelf(buildingMenu_Storage& menu, const ShelfLook& look, homeBagList<T>& bagList) {
  Node& screen = AddScreen(menu.GetNode(), look);
  auto& list = screen.Add<StorageItemList<T>>();
  list.bagList = bagList;
  list.listParent = AddListParent(screen);
  list.trashButton =
      LongPressButton(screen, "trash", MainActionPlace(),
                      {.skin = Skin::Red, .text = StorageText("Trash"), .icon = "icons/trash"});
  AddShelf(menu, look, list);
}

void AddOreShelf(buildingMenu_Storage& menu, const ShelfLook& look) {
  Node& screen = AddScreen(menu.GetNode(), look);
  auto& list = screen.Add<storageOre>();
  Node& well = Plate(AddListParent(screen), "well", Fill(), "ui/inset_wood").GetNode();
  Node& grid = *Scroller(well, "scroll", Fill(8)).content;
  grid.Add<GridLayout>(4, Vec2(238, 270), Vec2(10, 8))
      .SetPadding(Padding::All(14))
      .SetAlign({0, 1});
  // Lets the grid grow in height with its rows, so that the scroller can reach all of them.
  grid.Add<SizeFitter>(Axis::Vertical);
  // Every ore gets its slot once, here; storageOre::Open then shows only those already found and
  // fills in their counts.
  for (const OreData* ore : OreDataList::Entity().Real()) {
    // The size is left at 0 because the grid layout sizes its cells.
    Node& slot = Card(grid, "ore_" + std::to_string(ore->DataID), Sized(0, 0));
    Picture(slot, "picture", Top(0, 18, 124, 124), ore->oreSprite);
    Text(slot, "name", TopBand(142, 46, 12), ore->GetLocString_Name(), kCaption.Size(32));
    list.oreSlots.push_back({ore->DataID, slot, Text(slot, "count", TopBand(186, 58, 12))});
  }
  // Lies in the well beside the scroller, not inside the grid, so it takes up no ore cell.
  list.emptyNote =
      Text(well, "empty", Fill(40), LocString("DataList", "Empty"), kOutlined.Tint(kPaperEdge))
          .GetNode();
  AddShelf(menu, look, list);
}

void BuildPage(buildingMenu_Storage& menu, BuildingMenuManager& menus) {
  Node& page = menu.GetNode();
  menu.buttonParent = Box(page, "buttons");
  AddMenuTitle(*menu.buttonParent, StorageText("Name"));
  Node& shelves =
      Box(*menu.buttonParent, "shelves", Fill(40, kMenuTitleRoom + 20, 40, kMenuButtonRoom + 10));
  // The rows must exist before the first shelf is added, since AddShelf looks them up by index.
  for (int row = 0; row < kShelfRows; ++row) Box(shelves, "row", Row(row, kShelfRows, kShelfGap));

  AddItemShelf(menu, {Kind::Gimlo, "gimlos", "Gimlos", "items/gimlo"}, SharedGimloList(menus));
  AddItemShelf(menu, {Kind::GimloCase, "cases", "GimloCases", "items/gimlo_case"},
               SharedGimloCaseList(menus));
  AddOreShelf(menu, {Kind::Ore, "ores", "Ores", "icons/ore"});
  AddItemShelf(menu, {Kind::Haniwa, "haniwa", "Haniwa", "icons/haniwa"}, SharedHaniwaList(menus));
  AddItemShelf(menu, {Kind::OreTreeCase, "tree_cases", "OreTreeCases", "items/ore_tree_case"},
               SharedOreTreeCaseList(menus));
  AddItemShelf(menu, {Kind::Amulet, "amulets", "Amulets", "items/amulet"}, SharedAmuletList(menus));

  // Sits under buttonParent, so it disappears together with the shelves while a list is open.
  menu.sortTrashButton =
      Button(*menu.buttonParent, "clear_out", MainActionPlace(),
             {.skin = Skin::Wood, .text = StorageText("BulkTrash"), .icon = "icons/trash_all"});
  // Hangs on the page and not on buttonParent, because OpenList hides buttonParent and would hide
  // this screen with it.
  menu.gimloCaseSortTrash = BuildBulkTrash(page);
}

}  // namespace

void BuildStorage(const HomeBase& home) {
  auto& menu = AddMenuPage(home.menus, "storage").Add<buildingMenu_Storage>();
  // The page is built later, so the menu and the manager, both captured by reference, must still
  // exist at the first opening.
  menu.BuildWhenFirstOpened([&menu, &menus = home.menus] { BuildPage(menu, menus); });
  AddBuilding<building_Storage>(home, sites::kStorage, menu);
}

}  // namespace game
