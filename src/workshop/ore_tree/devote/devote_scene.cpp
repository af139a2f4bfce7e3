/*
 * Lays out the devote screen in code and hands each node to the component that drives it.
 * BuildDevoteScreen makes the menu, the title, the list, the detail card and the window for
 * raising all, in that order. BuildSlot and BuildTargetSlot are not called here but stored as
 * templates, which run once per slot when the list and the window instantiate them. No clicks are
 * wired here: the refs must be filled in before devoteOreMenu::InitSet, which subscribes to the
 * buttons.
 */
#include "workshop/ore_tree/devote/devote_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/ui/button.hpp"
#include "menu/framework/menu_scene.hpp"
#include "workshop/ore_tree/devote/devote_ore_all_window.hpp"
#include "workshop/ore_tree/devote/devote_ore_detail.hpp"
#include "workshop/ore_tree/devote/devote_ore_list.hpp"
#include "workshop/ore_tree/devote/devote_ore_menu.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"
#include "workshop/ore_tree/ore_tree_screens.hpp"

namespace game {
namespace {

using namespace kit;

devoteOreSlot& BuildSlot(Node& parent) {
  Node& node = Card(parent, "ore", Sized(492, 204));
  // devoteOreList::InitSet requires this button on the slot's own node. The name is qualified
  // because kit, opened above, has a Button too.
  node.Add<engine::Button>();
  auto& slot = node.Add<devoteOreSlot>();
  slot.oreImage = Picture(node, "icon", TopLeft(20, 18, 104, 104));
  slot.lvLocStrEvent = Text(node, "level", TopLeft(140, 14, 250, 60),
                            OreTreeText("Level").With("Level", 0), kBody.Size(48).Left());
  // Stock and price read as one figure, such as 12/30: this label is right-aligned and ends 136
  // from the right, and the price after it is left-aligned and begins at 14 + 120 = 134.
  slot.bagCountText =
      Text(node, "owned", TopRight(136, 72, 220, 52), {}, kOutlined.Size(40).Right());
  slot.requiredCountText = Text(node, "needed", TopRight(14, 74, 120, 52), {}, kCaption.Left());
  slot.checkOb = Picture(node, "check", TopRight(20, 14, 60, 60), "icons/check").GetNode();
  slot.targetText = Text(node, "target", BottomBand(24, 54, 24), {}, kBody.Size(36).Left());
  slot.selectedOb = SelectionFrame(node);
  return slot;
}

devoteOreList& BuildList(Node& body, Node& title) {
  myScrollRect& scroller = Scroller(body, "list", Fill(16));
  // The list goes on the scroller's own node, since SetPos changes that node's offsets and
  // KeepInView looks for the ScrollView there.
  auto& list = scroller.GetNode().Add<devoteOreList>();
  list.slotParent = scroller.content;
  list.slotParent->Add<ManualGridLayout>(2, Cell(14, 10), 12, 12);
  list.slotTemplate = BuildSlot;
  // SetPos hides the title while the detail is open, so whatever is a child of it, such as the
  // hint, goes too.
  list.titleOb = title;
  return list;
}

/// Two figures with an arrow between them, at the right end of `row`.
std::pair<Label&, Label&> AddChange(Node& row, float width, float right) {
  constexpr float kArrow = 56;
  const TextStyle style = kOutlined.Size(50);
  // Placed from the right: next value, arrow, present value. With a width of 130 and right at 140,
  // they begin 140, 270 and 326 from the right edge.
  Picture(row, "arrow", Right(right + width, 0, kArrow, kArrow), "stats/next");
  return {Text(row, "now", Right(right + width + kArrow, 0, width, 76), {}, style),
          Text(row, "next", Right(right, 0, width, 76), {}, style)};
}

void AddDetailHeader(Node& card, devoteOreDetail& detail) {
  Node& header = Box(card, "header", TopBand(14, 120, 24));
  detail.oreImg = Picture(header, "icon", Left(0, 0, 104, 104));
  detail.oreNameLocStrEvent =
      Text(header, "name", Left(116, 0, 300, 80), {}, kHeading.Size(50).Left());
  // 456 is where the change below ends: 140 + 130 + 56 + 130. New widths there need a new figure
  // here.
  Text(header, "lv", Right(456, -4, 70, 60), OreTreeText("Lv"), kCaption.Size(38));
  const auto [now, next] = AddChange(header, 130, 140);
  detail.blessPreLvText = now;
  detail.blessAfterLvText = next;
  detail.switchButton = kit::Button(
      header, "switch", Right(0, 0, 130, 120),
      {.skin = Skin::Wood, .icon = "icons/swap", .sound = CustomButton::ButtonSoundType::Sub});
}

devoteOreDetail& BuildDetail(Node& body) {
  // Starts hidden, as no ore is selected until a slot is clicked.
  Node& card = Card(body, "detail", BottomBand(0, 500, 40)).SetActive(false);
  auto& detail = card.Add<devoteOreDetail>();
  AddDetailHeader(card, detail);

  Node& well = Well(card, "effect", Fill(24, 140, 24, 104));
  // The figures and the description fill the same well, so one of them must be off at any time;
  // the description starts off and the switch button swaps them.
  Node& figures = Box(well, "figures", Fill(24, 8, 12, 8));
  detail.detail0Ob = figures;
  detail.blessTargetText = AddTargetText(figures, "target", Row(0, 3), kBody.Left());
  Node& value = Box(figures, "value", Row(1, 3));
  // Keeps 440 free on the right for the two values and the arrow, which take 190 + 56 + 190 = 436.
  detail.targetShortText =
      Text(value, "name", Fill(0, 0, 440, 0), {}, kBody.Size(38).Left().Wrapped());
  const auto [now, next] = AddChange(value, 190, 0);
  detail.preShortValText = now;
  detail.afterShortValText = next;
  detail.intervalLocStrEvent = Text(figures, "interval", Row(2, 3), {}, kCaption.Size(36).Left());
  detail.blessEffectText =
      Text(well, "description", Fill(24, 8, 24, 8), {}, kBody.Size(38).Left().Wrapped());
  detail.detail1Ob = detail.blessEffectText->GetNode().SetActive(false);

  Node& price = Box(card, "price", BottomBand(26, 70, 48));
  Plate(price, "divider", Sized(4, 52), "ui/rounded", kPaperEdge);
  detail.requiredCountText =
      ValueRow(price, "needed", Column(0, 2, 170), OreTreeText("Devote_Needed"));
  detail.bagCountText = ValueRow(price, "owned", Column(1, 2, 170), OreTreeText("Devote_Owned"));
  detail.bagCountText->SetColor(kWhite);
  return detail;
}

devoteOreAllWindow::TargetOreSlot& BuildTargetSlot(Node& parent) {
  Node& node = Slot(parent, "ore", Sized(284, 190)).GetNode();
  auto& slot = node.Add<devoteOreAllWindow::TargetOreSlot>();
  slot.oreImage = Picture(node, "icon", TopLeft(14, 16, 96, 96));
  Picture(node, "up", TopLeft(112, 38, 52, 52), "stats/stats_up");
  // UpdateStats puts the level to be reached here, not the present one.
  slot.lvText = Text(node, "level", TopRight(10, 28, 110, 72), {}, kOutlined);
  slot.countText = Text(node, "count", BottomBand(20, 52, 8), {}, kBody.Size(36));
  return slot;
}

devoteOreAllWindow& BuildDevoteAll(Node& screen) {
  // Silent, because Open plays the sound itself.
  CustomButton& open = kit::Button(
      screen, "open_all", BottomLeft(266, 40, 330, 150),
      {.skin = Skin::Gold, .text = OreTreeText("All_Open").With("Count", 0), .sound = kSilent});
  auto& window = AddSubWindow<devoteOreAllWindow>(screen, "devote_all", Center(0, 10, 1000, 1500),
                                                  OreTreeText("All_Title"));
  window.openButton = open;
  window.buttonCountLocStrEvent = CaptionOf(open);

  Node& body = *window.windowTM;
  window.closeButton = CloseButton(body);
  window.countLocStrEvent = Text(body, "count", TopLeft(56, 96, 660, 80),
                                 OreTreeText("All_Count").With("Count", 0), kBody.Left());
  window.plusLvText = Text(body, "gained", TopRight(56, 92, 220, 88), {}, kTitle.Tint(kGold));
  Node& well = Well(body, "well", Fill(36, 186, 36, 226));
  window.slotParent = Scroller(well, "ores", Fill(4)).content;
  // UpdateDisplay requires a ManualGridLayout on this very node each time it has shown or hidden
  // slots.
  window.slotParent->Add<ManualGridLayout>(3, Cell(8, 8), 12, 12);
  window.slotTemplate = BuildTargetSlot;
  window.emptyOb =
      Text(well, "empty", Fill(60), OreTreeText("All_None"), kBody.Tint(kWood).Wrapped()).GetNode();
  window.devoteButton =
      RepeatButton(body, "decide_all", Bottom(0, 52, 640, 150), {.text = OreTreeText("All_Do")});
  // DevoteAll plays lvupSound itself, so the button's own completion sound is emptied.
  window.devoteButton->completeLongPressSound = {};
  window.lvupSound = AudioClip::Load("effects/level_up");
  return window;
}

}  // namespace

void BuildDevoteScreen(Node& parent, oreTreeLook& look) {
  Node& screen = Box(parent, "devote").SetActive(false);
  auto& menu = screen.Add<devoteOreMenu>();
  menu.oreTreeLook = look;

  Node& title = AddTreeScreen(screen, "heading", "Devote", TutorialName::OreTreeDevoteOre);
  Text(title, "hint", TopBand(kMenuTitleRoom - 2, 62, 40), OreTreeText("Devote_Hint"),
       kOutlined.Size(38));
  Node& body = Box(screen, "body", Fill(0, 0, 0, kMenuButtonRoom - 10));
  menu.devoteOreList = BuildList(body, title);
  menu.devoteOreDetail = BuildDetail(body);

  menu.devoteButton = RepeatButton(screen, "decide", BottomRight(40, 40, 428, 150),
                                   {.text = OreTreeText("Devote_Do")});
  // DevoteOre picks one of the two sounds below, depending on whether the value rises.
  menu.devoteButton->completeLongPressSound = {};
  // Off until SetSelectMode finds that the selected blessing can be paid for.
  menu.devoteButton->SetInteractable(false);
  menu.lvupSoundNormal = AudioClip::Load("effects/devote");
  menu.lvupSoundInterval = AudioClip::Load("effects/level_up");
  menu.devoteOreAllWindow = BuildDevoteAll(screen);
}

}  // namespace game
