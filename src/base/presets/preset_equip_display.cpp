/*
 * Draws a Loadout slot by slot, showing either the item's view or the empty look. Gimlos, haniwas
 * and the case share ShowItem, while totems and the amulet are plain images that get their sprites
 * here.
 */
#include "base/presets/preset_equip_display.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

template <class Slot, class Item>
void ShowItem(const Slot& slot, const Item& item) {
  // Show switches the two looks and returns whether there is an item, so a null item is never
  // dereferenced.
  if (slot.Show(item != nullptr)) slot.view->SetDisplay(*item);
}

}  // namespace

void mysetEquipDisplay::SetDisplay(const Loadout& loadout) {
  // Slots and loadout arrays take their sizes from the same constants, so one index serves both.
  for (size_t i = 0; i < gimloSlots.size(); ++i) ShowItem(gimloSlots[i], loadout.gimlos[i]);
  for (size_t i = 0; i < haniwaSlots.size(); ++i) ShowItem(haniwaSlots[i], loadout.haniwas[i]);
  for (size_t i = 0; i < totemSlots.size(); ++i) {
    const TotemData* totem = loadout.totems[i];
    if (totemSlots[i].Show(totem != nullptr)) totemSlots[i].view->SetSprite(totem->headSprite);
  }
  ShowItem(oreTreeCaseSlot, loadout.oreTreeCase);
  if (amuletSlot.Show(loadout.amulet != nullptr)) SetAmulet(*loadout.amulet);
}

void mysetEquipDisplay::SetAmulet(const AmuletInfo& amulet) {
  const OreAmuletData* look = amulet.MainOreAmuletData();
  Image& picture = *amuletSlot.view;
  // The tint goes to the material and not to the image's own colour.
  picture.SetSprite(look->yokoSkinSprite).GetMaterial().SetColor("_Color", amulet.AmuletColor());
  picture.GetNode().SetPosition(look->GetCenterPos(picture.GetNode()));
}

}  // namespace game
