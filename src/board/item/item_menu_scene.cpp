/*
 * Assembles the item menu: four pages go into one pause menu, then the warp-home card is added
 * under the parent of their buttons. Each page builder fills the node that AddPausePage returns,
 * and the references needed later are stored on the menu along the way. The warp card arrives with
 * its nodes connected, but its callbacks and buildingMenuManager still have to be set by the
 * caller.
 */
#include "board/item/item_menu_scene.hpp"

#include "board/item/equip_pages_scene.hpp"
#include "board/item/item_menu.hpp"
#include "core/kit/buttons.hpp"
#include "core/pause/pause_scene.hpp"
#include "player/map/map_scene.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kWarpHomeHeight = 600;

LocString Say(const char* entry) { return LocString("TopMenu_Item", entry); }

settingWarp& BuildWarpHome(Node& parent) {
  Node& node = Box(parent, "warp_home", BottomBand(0, kWarpHomeHeight));
  auto& warp = node.Add<settingWarp>();
  Node& card = Card(node, "card", Fill());
  warp.explaTextOb = card;
  Picture(Well(card, "well", TopLeft(36, 36, 300, 330)), "picture", Fill(24), "buildings/warp");
  Text(card, "heading", TopRight(36, 44, 556, 80), Say("Warp_Title"), kHeading.Left());
  Text(card, "explanation", TopRight(36, 136, 556, 230), Say("Warp_Explanation"), kParagraph);

  // The button and the two wells share this place because each well stands in for the button. The
  // content above ends at 36 + 330 = 366 from the top, and the band starts at 600 - 44 - 160 =
  // 396.
  const Place action = BottomBand(44, 160, 36);
  warp.warpButton = LongPressButton(node, "warp", action,
                                    {.text = Say("Warp_Button"),
                                     .icon = "icons/video_ad",
                                     .sound = CustomButton::ButtonSoundType::None});
  warp.whileReadyOb = Well(node, "waiting", action);
  Text(*warp.whileReadyOb, "text", Fill(20), Say("Warp_Waiting"), kBody.Tint(kWood).Wrapped());
  warp.atHomeOb = Well(node, "at_home", action);
  Text(*warp.atHomeOb, "text", Fill(20), Say("Warp_AtHome"), kBody.Tint(kWood).Wrapped());
  return warp;
}

}  // namespace

subBoardMenu_Item& BuildItemMenu(SubBoardMenuManager& manager) {
  auto& menu = AddPauseMenu<subBoardMenu_Item>(manager, "items");
  BuildGimloPage(AddPausePage(menu, "gimlo", Say("Gimlo"), "icons/gimlo"));
  BuildMapPage(AddPausePage(menu, "map", Say("Map"), "icons/map"));
  BuildHaniwaPage(AddPausePage(menu, "haniwa", Say("Haniwa"), "icons/haniwa"));
  // The last button belongs to the page just added, so it has to be read before the next
  // AddPausePage call.
  menu.equipHaniwaButton = menu.contentsButtons.back();
  BuildTotemPage(AddPausePage(menu, "totem", Say("Totem"), "icons/totem"));
  menu.equipTotemButton = menu.contentsButtons.back();
  SpreadPageButtons(menu, kWarpHomeHeight + 30);
  menu.settingWarp = BuildWarpHome(*menu.buttonParent);
  return menu;
}

}  // namespace game
