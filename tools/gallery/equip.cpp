/*
 * Fills two equipment slots from a stocked bag and shoots the equip page along the way, ending
 * with the comparison of an equipped item and another. The bag, the slot level and the page's
 * tutorial flag are set before the building is entered, so that the first shot already shows them.
 */
#include "base/buildings/building_sites.hpp"
#include "base/equip/building_menu_equip.hpp"
#include "gallery.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "support/game/sample_items.hpp"

namespace game {
namespace {

// The slot and the row are tapped once they are ready; the action button is expected to be there
// by then.
void Equip(Gallery& gallery, const char* slot, const char* row) {
  gallery.TapWhenReady(slot);
  gallery.TapWhenReady(row);
  gallery.Tap("equip/action");
}

const GalleryScenario kEquip("equip", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  StockBagWithSamples();
  UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::EquipSlot) = 2;
  gallery.Find<buildingMenu_Equip>("pages/equip").tutoMode = true;
  gallery.EnterBuilding(sites::kEquip);
  gallery.Shot("first_visit");
  Equip(gallery, "equip/sets/slot_0", "item_list/slot_2");
  Equip(gallery, "equip/sets/slot_1", "item_list/slot_3");
  gallery.Wait(0.2f);
  gallery.Shot("enchants");
  gallery.Tap("equip/switch");
  gallery.Wait(1);
  gallery.Shot("stats");
  gallery.Tap("equip/sets/slot_1");
  gallery.Wait(0.2f);
  gallery.Shot("change");
  gallery.Tap("equip/current");
  gallery.TapWhenReady("item_list/slot_0");
  gallery.Wait(0.3f);
  gallery.Shot("compare");
});

}  // namespace
}  // namespace game
