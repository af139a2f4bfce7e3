/*
 * Builds the warp shop: a page with an offer card on top and the list of placed machines below,
 * plus the building tied to that page. The builders make nodes and store them in the fields of
 * `warpMenuBuy` and `warpMenuWarp`, and leave what the buttons do to those components.
 * `BuildWarpShop` then hands both components to the page's menu and passes the finished menu to
 * `AddBuilding`.
 */
#include "base/warp_shop/warp_shop_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "base/warp_shop/warp_menu.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"

namespace game {
namespace {

using namespace kit;

// The body is divided from the top: 430 for the offer and 100 for the heading, so the tray of
// machines starts at 530 and fills the rest.
constexpr float kOfferHeight = 430;
constexpr float kHeadingHeight = 100;

LocString Entry(const char* key) { return LocString("Building_Warp", key); }

warpMenuBuy& BuildOffer(Node& body) {
  Node& card = Card(body, "offer", TopBand(0, kOfferHeight));
  auto& buy = card.Add<warpMenuBuy>();
  Picture(Well(card, "well", TopLeft(28, 28, 280, 280)), "icon", Fill(24), "items/warp_machine");
  buy.currentCountText =
      Text(card, "stock", BottomLeft(20, 40, 296, 70), Entry("Stock").With("Count", 0));
  Text(card, "name", TopLeft(336, 22, 630, 70), Entry("Machine"), kHeading.Left());
  Text(card, "detail", TopLeft(336, 96, 630, 110), Entry("Detail"),
       kCaption.Align(TextAlign::TopLeft).Wrapped());

  buy.buyButton = LongPressButton(card, "buy", BottomRight(28, 26, 636, 190),
                                  {.skin = Skin::Gold, .sound = kSilent});
  // The price comes from the component's own constant, so the caption reads 1000 and follows any
  // change to it.
  CaptionOf(*buy.buyButton)
      .SetText(Entry("Buy").With("Price", warpMenuBuy::WARPMACHINE_PRICE))
      .SetAutoSize(40, 68)
      .SetLineSpacing(-45);
  return buy;
}

warpMenuSlot& BuildSlot(Node& parent) {
  Node& node = Card(parent, "machine", Sized(860, 150));
  node.Add<CustomButton>().buttonSoundType = kSilent;
  auto& slot = node.Add<warpMenuSlot>();
  Picture(node, "icon", Left(36, 4, 112, 112), "props/warp_machine");
  Text(node, "caption", Left(176, 4, 260, 70), Entry("Depth"), kBody.Tint(kWood).Left());
  // The number starts empty and has the unit as a separate label to its right: the unit ends at 36
  // + 64 = 100 from the edge, so 110 leaves a gap of 10.
  slot.depthText = Text(node, "depth", Right(110, 4, 300, 110), {}, kHeading.Size(76).Right());
  Text(node, "unit", Right(36, -4, 64, 70), Entry("Unit"), kBody.Size(48).Left());
  slot.selectedMark = SelectionFrame(node);
  return slot;
}

warpMenuWarp& BuildList(Node& page, Node& body) {
  Text(body, "heading", TopBand(kOfferHeight + 6, kHeadingHeight), Entry("Placed"), kOutlined);
  Node& tray =
      Plate(body, "machines", Fill(0, kOfferHeight + kHeadingHeight, 0, 0), "ui/inset_wood")
          .GetNode();
  auto& list = tray.Add<warpMenuWarp>();
  // This stores the builder itself, not a finished slot, so no machine card exists until the
  // component makes one.
  list.slotTemplate = BuildSlot;
  list.slotParent = Scroller(tray, "list", Fill(8)).content->Add<ManualVerticalLayout>(24, 24, 16);
  list.emptyOb =
      Text(tray, "empty", Fill(60), Entry("NonePlaced"), kOutlined.Size(42).Wrapped()).GetNode();
  list.warpButton = LongPressButton(page, "go", MainActionPlace(),
                                    {.text = Entry("Warp"), .icon = "icons/depth"});
  return list;
}

}  // namespace

BuildingBase& BuildWarpShop(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_Warp>(home, "warp_shop");
  Node& body = Box(menu.GetNode(), "body", ShopBodyPlace());
  menu.warpMenuBuy = BuildOffer(body);
  menu.warpMenuWarp = BuildList(menu.GetNode(), body);
  return AddBuilding<building_Warp>(home, sites::kWarp, menu);
}

}  // namespace game
