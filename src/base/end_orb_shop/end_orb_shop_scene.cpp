/*
 * Builds the page of the orb shop and ties its widgets to the menu and slot components. A dark
 * plate with the count of free orbs sits on top, and one card for each stat fills the rest. Labels
 * that are created with empty text hold live values, so this code only places them and hands them
 * over as refs for the components to fill.
 */
#include "base/end_orb_shop/end_orb_shop_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/end_orb_shop/end_orb_shop_menu.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "core/data/common/common_data.hpp"

namespace game {
namespace {

using namespace kit;

// Used twice: as the height of the plate and, plus a gap of 16, as the top inset of the list, so
// the two can't overlap.
constexpr float kStockHeight = 200;

LocString Entry(const char* key) { return LocString("Building_Customize", key); }

endOrbShopSlot& BuildSlot(Node& list, int index) {
  Node& card =
      Card(list, "stat_" + std::to_string(index), Row(index, endOrbShopInfo::StatsTypeCount, 12));
  auto& slot = card.Add<endOrbShopSlot>();
  slot.iconImage = Picture(card, "icon", Left(28, 4, 130, 130));
  slot.nameText = Text(card, "name", Left(176, 50, 300, 56), {}, kBody.Tint(kWood).Left());
  slot.valueText = Text(card, "value", Left(176, -24, 300, 90), {}, kHeading.Size(68).Left());

  // x is the inset from the right edge. The up button covers 26 to 166, the level well 178 to 354
  // and the down button 366 to 506, which leaves gaps of 12; a change to one width means moving
  // its neighbours.
  const auto stepper = [&](const char* name, float x, Skin skin,
                           const char* icon) -> CustomButton& {
    return Button(card, name, Right(x, 0, 140, 150),
                  {.skin = skin, .icon = icon, .sound = kSilent});
  };
  slot.downButton = stepper("down", 366, Skin::Red, "icons/minus");
  slot.upButton = stepper("up", 26, Skin::Green, "icons/plus");
  Node& level = Well(card, "level", Right(178, 4, 176, 142));
  slot.lvText = Text(level, "lv", TopBand(8, 84, 8), {}, kHeading.Size(64));
  slot.maxLvText = Text(level, "max", BottomBand(8, 46, 8), {}, kCaption);
  return slot;
}

Label& BuildStock(Node& body) {
  Node& plate = Plate(body, "stock", TopBand(0, kStockHeight), "ui/plate_dark").GetNode();
  Picture(plate, "icon", Left(28, 0, 156, 156), CommonData::Entity().endOrbSprite);
  Text(plate, "caption", Left(204, 42, 520, 64), Entry("Free"), kOutlined.Left());
  Text(plate, "detail", Left(204, -34, 540, 90), Entry("Detail"),
       kCaption.Tint(kPaperEdge).Left().Wrapped());
  return Text(plate, "count", Right(36, 0, 210, 130), {}, kTitle.Size(100).Tint(kGold).Right());
}

}  // namespace

BuildingBase& BuildEndOrbShop(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_EndOrbShop>(home, "orb_shop");
  Node& page = menu.GetNode();
  Node& body = Box(page, "body", ShopBodyPlace());
  menu.orbCountText = BuildStock(body);
  Node& list = Box(body, "stats", Fill(0, kStockHeight + 16, 0, 0));
  // The index is both the row on the page and the place in slots, so the stats appear in the order
  // of ShopStats.
  for (int i = 0; i < endOrbShopInfo::StatsTypeCount; ++i) menu.slots[i] = BuildSlot(list, i);
  Text(page, "per_tap", BottomRight(400, 80, 360, 90), Entry("PerTap"), kOutlined.Right());
  menu.endOrbShopNumButton =
      AddAmountButton<endOrbShopNumButton>(page, BottomRight(40, 40, 340, 150));
  return AddBuilding<building_EndOrbShop>(home, sites::kEndOrbShop, menu);
}

}  // namespace game
