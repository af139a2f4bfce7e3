/*
 * Builds the haniwa house: a start screen with three doors, and the contents that they lead to.
 * Nothing of the page exists until the menu is first opened, when BuildPage makes everything in
 * one go. Each content is built just before its door, because the door needs the content's screen
 * and name. The contents are siblings of the start screen, so hiding that screen leaves them
 * visible.
 */
#include "workshop/haniwa/haniwa_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "core/kit/buttons.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_menu.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_scene.hpp"
#include "workshop/haniwa/fusion/enhance_menu.hpp"
#include "workshop/haniwa/fusion/fusion_scene.hpp"
#include "workshop/haniwa/haniwa_menu.hpp"
#include "workshop/haniwa/haniwa_parts.hpp"
#include "workshop/haniwa/set_haniwa_menu.hpp"
#include "workshop/slot_parts.hpp"

namespace game {
namespace {

using namespace kit;

// Divides the height among the doors, so it has to match the number of AddContent calls in
// BuildPage.
constexpr int kContentCount = 3;

// The area between the title and the bottom buttons, shared by the doors and the slot sections so
// that both line up.
Place PageBody() { return Fill(30, kMenuTitleRoom + 20, 30, kMenuButtonRoom); }

/// The card of a haniwa, with its picture taken out and stood large on a stage above its figures.
haniwaSlotDisplay& BuildPortraitCard(Node& parent) {
  Node& sheet = Card(parent, "card", Fill());
  Node& stage = Well(sheet, "stage", Left(28, 4, 380, 0));
  // Replaces the placement from Left with a strip along the left edge over the full height: 28 to
  // 408 is again 380 wide, with 36 free below and 28 above.
  stage.SetAnchors({0, 0}, {0, 1}).SetOffsets({28, 36}, {408, -28});
  // The component sits on the sheet itself, so its node is the whole card. BuildSection relies on
  // this when it uses that node as setOb.
  auto& card = sheet.Add<haniwaSlotDisplay>();
  Picture(stage, "shadow", Center(0, -226, 280, 70), "ui/shadow");
  card.picture = BuildHaniwaView(stage, 480);

  Node& words = Box(sheet, "words", Right(30, 4, 560, 560));
  card.nameText = Text(words, "name", TopBand(0, 90), {}, kHeading.Left());
  Text(words, "level_caption", TopLeft(0, 108, 80, 70), LocString("DataList", "Lv"),
       kCaption.Size(44).Left());
  card.levelText = Text(words, "level", TopLeft(80, 90, 400, 96), {}, kHeading.Size(76).Left());
  // Each line is 102 high and starts 116 below the one before, which leaves gaps of 14. The tops
  // are at 210, 326 and 442, so the third ends at 544, inside the 560 of the box; a fourth would
  // not fit.
  const auto line = [&](std::string name, int index) -> Label& {
    return Text(Well(words, std::move(name), TopBand(210 + index * 116, 102)), "text",
                Fill(20, 8, 16, 8), {}, kBody.Left());
  };
  card.stats0Text = line("head_stat", 0);
  card.stats1Text = line("body_stat", 1);
  card.enchaText =
      line("enchant", 2).SetText(LocString("DataList", "BonusEnchant").With("Value", ""));
  Picture(sheet, "arrow", TopRight(26, 26, 64, 64), "icons/swap").SetColor(kGold);
  return card;
}

// Card, prompt and lock belong to one tap area, and the section switches between them at run time.
// The card starts hidden, so a slot looks empty until SetDisplay finds a haniwa for it.
setHaniwaSection& BuildSection(Node& parent, int slot) {
  Node& node =
      AddTapArea(parent, fmt::format("slot_{}", slot), Row(slot, HaniwaSetInfo::SlotSum, 24));
  auto& section = node.Add<setHaniwaSection>();
  section.haniwaSlotDisplay = BuildPortraitCard(node);
  section.setOb = section.haniwaSlotDisplay->GetNode().SetActive(false);
  section.unsetOb = AddChoosePrompt(node, HaniwaText("ChooseCompanion"));
  section.lockOb = AddUpgradeLock(node, HaniwaText("Locked"));
  AddSlotNumber(node, slot);
  return section;
}

setHaniwaMenu& BuildSlots(Node& page, BuildingMenuManager& menus) {
  auto& menu = AddHaniwaContent(page, "slots", HaniwaText("Slots")).Add<setHaniwaMenu>();
  // Lies inside the main screen's box, so the sections vanish with it while the list is open.
  Node& sections = Box(AddMainScreen(menu), "sections", PageBody());
  // The index is both the row on screen and the place in setHaniwaSections, which InitSet pairs
  // with the entry of kSlots at the same index.
  for (int slot = 0; slot < HaniwaSetInfo::SlotSum; ++slot)
    menu.setHaniwaSections[slot] = BuildSection(sections, slot);

  auto& pick = AddPickScreen<setHaniwaSubMenu>(menu, menus);
  pick.equipLocString = HaniwaText("Equip");
  pick.removeLocString = HaniwaText("Remove");
  pick.setSound = AudioClip::Load("effects/haniwa_set");
  pick.unsetSound = AudioClip::Load("effects/haniwa_unset");
  return menu;
}

/// The button of a content; `key` names its title, and with "Detail" the line under it.
buildingMenu_Haniwa::Content AddContent(Node& doors, HaniwaMenuMain& screen, const std::string& key,
                                        std::string_view icon) {
  // Must be read before the door is added. The first door finds 0 children and takes row 0, the
  // next takes row 1, so the order of calls sets the order on screen.
  const int index = doors.ChildCount();
  Node& door = Box(doors, "to_" + screen.GetNode().Name(), Row(index, kContentCount, 24));
  Node& face = Panel(door, "button", Fill(), "ui/button_paper").GetNode();
  Picture(Well(face, "picture", Left(40, 10, 290, 290)), "icon", Fill(30), icon);
  Text(face, "title", Right(40, 104, 610, 100), HaniwaText(key), kHeading.Size(66).Left());
  Text(face, "detail", Right(40, -50, 610, 190), HaniwaText(key + "Detail"), kParagraph);
  buildingMenu_Haniwa::Content content{.button = face.Add<CustomButtonSink>(), .screen = screen};
  // The first door gets no lock, and its lockOb stays empty. The slots therefore have to be added
  // first, as buildingMenu_Haniwa::OpenMenu sets locks on the other two only.
  if (index > 0) {
    content.lockOb = AddUpgradeLock(door, HaniwaText("Locked"));
    Text(*content.lockOb, "title", Center(0, -140, 860, 70), HaniwaText(key), kCaption.Size(40));
  }
  return content;
}

void BuildPage(buildingMenu_Haniwa& menu, BuildingMenuManager& menus) {
  Node& page = menu.GetNode();
  Node& start = Box(page, "start");
  // These nodes are hidden when a content opens and shown again when it closes.
  menu.startObjs = {start};
  AddMenuTitle(start, HaniwaText("Name"));
  Node& doors = Box(start, "doors", PageBody());
  menu.slots = AddContent(doors, BuildSlots(page, menus), "Slots", "icons/haniwa");
  menu.enhance = AddContent(doors, BuildFusion(page, menus), "Fusion", "icons/level_up");
  menu.coinSmith = AddContent(doors, BuildCoinSmith(page, menus), "CoinSmith", "items/ruin_coin");
}

}  // namespace

void BuildHaniwaHouse(const HomeBase& home) {
  auto& menu = AddMenuPage(home.menus, "haniwa_house").Add<buildingMenu_Haniwa>();
  // The builder runs later, after this function has returned. It therefore holds the menu and the
  // manager by reference instead of home, and both must still exist when the page is first opened.
  menu.BuildWhenFirstOpened([&menu, &menus = home.menus] { BuildPage(menu, menus); });
  AddBuilding<building_Haniwa>(home, sites::kHaniwa, menu);
}

}  // namespace game
