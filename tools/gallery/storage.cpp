/*
 * Shows the storage building's shelves, sorting, filters and bulk clearing, using a bag of sample
 * items. OpenStorage gives each scenario the same start, and the two Show helpers return to the
 * shelves when done, so they can be called one after another.
 */
#include "base/buildings/building_sites.hpp"
#include "gallery.hpp"
#include "support/game/sample_items.hpp"

namespace game {
namespace {

void OpenStorage(Gallery& gallery) {
  gallery.StartPastTutorials();
  StockBagWithSamples();
  gallery.EnterBuilding(sites::kStorage);
}

// Picks the second entry, so the shelf must hold at least two items. The favourite is toggled
// before the shot so its mark is visible.
void ShowList(Gallery& gallery, const std::string& shelf) {
  gallery.TapWhenReady("shelves/" + shelf);
  gallery.TapWhenReady("item_list/slot_1");
  gallery.Tap("item_list/favourite");
  gallery.Wait(0.4f);
  gallery.Shot(shelf);
  gallery.Tap("menus/back");
}

// A null value leaves the filter untouched and shows the window as it opens. The window is closed
// with decide before going back, since it lies over the list.
void ShowFilter(Gallery& gallery, const std::string& shelf, const char* value) {
  gallery.TapWhenReady("shelves/" + shelf);
  gallery.TapWhenReady("item_list/filter");
  gallery.Wait(0.4f);
  if (value) gallery.Tap(value);
  gallery.Wait(0.6f);
  gallery.Shot(shelf);
  gallery.Tap("filter_window/decide");
  gallery.TapWhenReady("menus/back");
}

const GalleryScenario kLists("storage/lists", [](Gallery& gallery) {
  OpenStorage(gallery);
  gallery.Shot("shelves");
  for (const char* shelf : {"gimlos", "cases", "haniwa", "tree_cases", "amulets"})
    ShowList(gallery, shelf);
  gallery.TapWhenReady("shelves/ores");
  gallery.Shot("ores");
});

const GalleryScenario kSorts("storage/sorts", [](Gallery& gallery) {
  OpenStorage(gallery);
  gallery.TapWhenReady("shelves/gimlos");
  // The names only label the shots. Each pass taps the same two buttons, so the names have to
  // follow the order in which the list steps through its sorts.
  for (const char* sort : {"cost", "power", "stars", "enchants", "favourite"}) {
    gallery.TapWhenReady("item_list/sort");
    gallery.Tap("item_list/order");
    gallery.Wait(0.2f);
    gallery.Shot(sort);
  }
});

const GalleryScenario kFilters("storage/filters", [](Gallery& gallery) {
  OpenStorage(gallery);
  ShowFilter(gallery, "gimlos", "filter_window/value_3");
  ShowFilter(gallery, "haniwa", "filter_window/stats/value_0");
  ShowFilter(gallery, "amulets", nullptr);
  ShowFilter(gallery, "tree_cases", nullptr);
});

const GalleryScenario kBulkTrash("storage/bulk_trash", [](Gallery& gallery) {
  OpenStorage(gallery);
  gallery.Tap("storage/clear_out");
  gallery.TapWhenReady("bulk_trash/kind");
  gallery.Wait(0.3f);
  gallery.Shot("conditions");
  gallery.Tap("bulk_trash/choose");
  gallery.TapWhenReady("enchant_window/value_2");
  gallery.Wait(0.3f);
  gallery.Shot("enchants");
});

}  // namespace
}  // namespace game
