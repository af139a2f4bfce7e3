/*
 * Lays out the amulet workshop's page in code and hands the nodes to the components that run it.
 * The menu and the building are made at once, but BuildPage waits for the first opening. It makes
 * the hub, then the two entrance buttons with the screen behind each, and ties them together
 * through the menu's entrances. The hub, the buttons and the two screens are siblings on one page,
 * so the menu moves between them by switching nodes on and off.
 */
#include "workshop/amulet/amulet_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/smith/smith_screens.hpp"
#include "core/buttons/button_companions.hpp"
#include "core/kit/buttons.hpp"
#include "core/links/catalog_links.hpp"
#include "core/share/share_button.hpp"
#include "engine/render/canvas.hpp"
#include "menu/lists/lists_scene.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "workshop/amulet/amulet_hub.hpp"
#include "workshop/amulet/amulet_sub_menus.hpp"
#include "workshop/amulet/building_menu_amulet.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"
#include "workshop/amulet/stage/stage_scene.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

constexpr float kDetailsHeight = 560;
/// The hero's pictures are shown this many times their size in the field.
constexpr float kHeroZoom = 3;
constexpr float kTurfHeight = 100;

LocString WorkshopText(std::string key) { return LocString("Building_Amulet", std::move(key)); }

/// Returns the box in which the hero stands on a patch of meadow.
Node& BuildMeadow(Node& card) {
  // The view ends 560 above the card's bottom, which leaves that room for the details or for the
  // text when nothing is worn.
  Node& view = Box(card, "view", Fill(24, 24, 24, kDetailsHeight));
  view.Add<RectMask>();
  Plate(view, "sky", Fill(), "scenery/sky");
  Picture(view, "cloud", TopLeft(30, 30, 280, 160), "scenery/cloud_0");
  Picture(view, "cloud", TopRight(20, 120, 220, 130), "scenery/cloud_1");
  // Starts 10 below the top of the turf, so that no gap shows between hills and grass.
  Plate(view, "hills", Bottom(0, kTurfHeight - 10, 1280, 300), "scenery/hills_near");
  // The blocks are 128 high but only 100 show: the band starts at 100 - 128 = -28, and the mask
  // cuts off what hangs below the view.
  Node& turf = Box(view, "turf", BottomBand(kTurfHeight - 128, 128));
  Plate(turf, "soil", Fill(), "blocks/normal_00").SetTiled();
  Plate(turf, "grass", Fill(), "blocks/grass").SetTiled();
  // A child of the card and not of the view, since it reaches 8 beyond the view on each side and
  // the mask would cut it off.
  Plate(card, "frame", Fill(16, 16, 16, kDetailsHeight - 8), "ui/rounded_outline", kInk);
  // The feet go 6 below the turf's top edge, at 94, and the box is 128 * 3 = 384 on a side.
  return Box(view, "stand", Bottom(0, kTurfHeight - 6, 128 * kHeroZoom, 128 * kHeroZoom));
}

void BuildWornAmulet(amuletCurrentInfo& info, Node& card) {
  Node& worn = Box(card, "worn");
  info.setOb = worn;
  Node& hero = BuildMeadow(worn);
  // Takes offsets and sizes in the hero's own scale and enlarges them together, so the parts keep
  // their places if kHeroZoom changes. The ornament's (26, 27, 216) becomes an offset of 78 and 81
  // and a size of 648.
  const auto zoomed = [](float x, float y, float size) {
    return Center(x * kHeroZoom, y * kHeroZoom, size * kHeroZoom, size * kHeroZoom);
  };
  info.amuImg = Picture(hero, "ornament", zoomed(26, 27, 216));
  Picture(hero, "body", Fill(), "player/side_idle");
  Picture(hero, "eyes", Fill(), "player/side_eyes_normal");
  Node& gimlo = Box(hero, "gimlo", zoomed(-58, -26, 77)).SetRotation(-90);
  // Only the blade is kept, because UpdateDisplay colours it and leaves the handle as drawn.
  info.gimloImg = Picture(gimlo, "blade", Fill(), "player/gimlo_blade");
  Picture(gimlo, "handle", Fill(), "player/gimlo_handle");

  // The band runs from 36 up to 36 + 494 = 530, which keeps 30 free under the meadow.
  Node& details = Box(worn, "details", BottomBand(36, kDetailsHeight - 66, 60));
  Text(details, "caption", TopLeft(0, 0, 340, 64), WorkshopText("Power"), kHeading.Size(46).Left());
  info.amuletPowerStar = BuildAmuletPowerStar(details, TopRight(0, 0, 500, 64).Pivot({1, 0.5f}));
  Plate(details, "divider", TopBand(82, 8), "ui/divider");
  amuletStatsDisplay& stats = BuildAmuletStatsDisplay(details, Fill(0, 108, 0, 0), 48);
  info.amuletStatsDisplay = stats;
  stats.bonusEnchaText->GetNode().Add<ForceOpenEnchantDicText>();
  stats.bonusInactiveTextEncha->GetNode().Add<ForceOpenEnchantDicText>();
  stats.bonusTotemText->GetNode().Add<ForceOpenTotemDicText>();
  stats.bonusInactiveTextTotem->GetNode().Add<ForceOpenTotemDicText>();
}

Node& BuildNothingWorn(Node& card) {
  Node& node = Box(card, "nothing_worn");
  // Has a meadow of its own, because UpdateDisplay shows either this node or the worn one as a
  // whole.
  Node& hero = BuildMeadow(node);
  Picture(hero, "body", Fill(), "player/down_idle");
  Picture(hero, "eyes", Fill(), "player/eyes_normal");
  Picture(node, "icon", Bottom(0, 290, 180, 180), "items/amulet").SetAlpha(0.4f);
  Text(node, "text", BottomBand(150, 110, 60), WorkshopText("NothingWorn"), kHeading.Tint(kWood));
  return node;
}

amuletCurrentInfo& BuildHub(Node& page, amuletButtonLocks& locks) {
  Node& hub = Box(page, "hub");
  // Sits on the hub's node itself, so that hiding the component's node while a screen is open
  // hides title, help and share button too.
  auto& info = hub.Add<amuletCurrentInfo>();
  AddMenuTitle(hub, WorkshopText("Name"));
  AddHelpButton(hub, TutorialName::AmuletFirstIntro);
  Node& card = Card(hub, "card", Fill(30, kMenuTitleRoom + 10, 30, kMenuButtonRoom));
  BuildWornAmulet(info, card);
  info.nosetOb = BuildNothingWorn(card);
  locks.amuShareButton =
      ShareButton(hub, TopRight(40, 16, 130, 130), card, LocString("TwitterShare", "Share_Amulet"))
          .GetNode();
  return info;
}

equipAmuletMenu& BuildEquipScreen(BuildingMenuManager& menus, Node& page) {
  Node& screen = Box(page, "wear").SetActive(false);
  auto& menu = screen.Add<equipAmuletMenu>();
  AddMenuTitle(screen, WorkshopText("WearTitle"));
  menu.bagAmuletList = SharedAmuletList(menus);
  menu.listParent = AddListParent(screen);
  menu.equipActionLocStr = WorkshopText("Equip");
  menu.unequipActionLocStr = WorkshopText("Unequip");
  // The caption is only a start, as UpdateState sets it on opening. The button has no sound
  // because DoAction plays the one that fits the action.
  menu.actionButton = Button(screen, "action", MainActionPlace(),
                             {.text = menu.equipActionLocStr, .sound = Sound::None});
  menu.actionButtonLocStrEvent = CaptionOf(*menu.actionButton);
  menu.unequipSound = AudioClip::Load("effects/unequip");
  return menu;
}

setOreToAmuletMenu& BuildChipScreens(BuildingMenuManager& menus, Node& page) {
  // Holds both the choice and the chip screen under one node. Opening the chip screen hides only
  // the choice, while closing the menu hides them both.
  Node& screens = Box(page, "chips").SetActive(false);
  auto& menu = screens.Add<setOreToAmuletMenu>();
  Node& choice = Box(screens, "choice");
  menu.selectAmuletMenuOb = choice;
  AddMenuTitle(choice, WorkshopText("ChooseTitle"));
  AddHelpButton(choice, TutorialName::AmuletSelectCase);
  menu.bagAmuletList = SharedAmuletList(menus);
  menu.listParent = AddListParent(choice);
  menu.selectAmuletButton =
      Button(choice, "select", MainActionPlace(), {.text = WorkshopText("Select")});
  // Stays off until the list reports a picked slot, since OpenSetMenu takes whatever is selected.
  menu.selectAmuletButton->SetInteractable(false);
  menu.setOreMenu = AmuletMenu::BuildSetOreScreen(screens);
  // The chip screen needs its own way back, because the menu's back button is hidden while it is
  // open.
  menu.closeSetMenuButton = BackButton(menu.setOreMenu->GetNode());
  menu.closeSetMenuButton->GetNode().SetName("done");
  return menu;
}

void BuildPage(buildingMenu_Amulet& menu, BuildingMenuManager& menus) {
  Node& page = menu.GetNode();
  // Made before the hub, which stores its share button in it.
  auto& locks = page.Add<amuletButtonLocks>();
  menu.amuletButtonLocks = locks;
  menu.amuletCurrentInfo = BuildHub(page, locks);

  // One parent for both entrances, so that the menu can hide them together when a screen opens.
  Node& buttons = Box(page, "buttons");
  menu.buttonParent = buttons;
  CustomButton& wear = Button(buttons, "to_wear", BottomLeft(270, 40, 320, 150),
                              {.skin = Skin::Blue, .text = WorkshopText("Wear")});
  CustomButton& chips = Button(buttons, "to_chips", BottomRight(40, 40, 430, 150),
                               {.text = WorkshopText("SetChips")});
  locks.setAmuButton = wear;
  // The lock goes on the wear button alone, so a newcomer can still get to the chip screen.
  locks.setAmuLock = Lock(wear.GetNode()).Require<buttonLock>();
  menu.entrances = {{wear, BuildEquipScreen(menus, page)}, {chips, BuildChipScreens(menus, page)}};
}

}  // namespace

building_Amulet& BuildAmuletWorkshop(const HomeBase& home) {
  auto& menu = AddMenuPage(home.menus, "amulet").Add<buildingMenu_Amulet>();
  // Captures the menus themselves and not home, so the later call does not depend on home still
  // being there. The page must be built before the menu's InitSet, which reads the current info
  // and the entrances.
  menu.BuildWhenFirstOpened([&menu, &menus = home.menus] { BuildPage(menu, menus); });
  return AddBuilding<building_Amulet>(home, sites::kAmulet, menu);
}

}  // namespace game
