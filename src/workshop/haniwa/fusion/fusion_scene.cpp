/*
 * Builds the node tree of the fusion screen and hands each piece that changes later to the
 * component that drives it. BuildFusion makes the content's root, a main screen with the target
 * above the materials, a list to pick from, and the window that plays the result. Labels made with
 * an empty text start blank and are kept by reference, while fixed captions are set here and then
 * forgotten. Heights are shared between the builders, so the target takes the room that the
 * materials and the button leave.
 */
#include "workshop/haniwa/fusion/fusion_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "engine/ui/key_binding.hpp"
#include "menu/framework/menu_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/haniwa/fusion/enhance_displays.hpp"
#include "workshop/haniwa/fusion/enhance_menu.hpp"
#include "workshop/haniwa/fusion/fusion_window.hpp"
#include "workshop/haniwa/haniwa_parts.hpp"
#include "workshop/slot_parts.hpp"

namespace game {
namespace {

using namespace kit;

// Used twice: as the height of the materials card and in the target's bottom inset. Changing it
// moves both together and keeps the gap of 10 between them.
constexpr float kMaterialsHeight = 580;
constexpr float kStatRowHeight = 180;

void AddArrow(Node& parent, const Place& place) { Picture(parent, "arrow", place, "stats/next"); }

// The old value is aligned right and the new one left, so that both stay close to the arrow
// whatever their length. The old value ends at 40 + 290 = 330, the arrow spans 356 to 420 and the
// new value starts at 446, which leaves 26 on either side.
enhanceHaniwaTarget::StatsHolder BuildStatRow(Node& row) {
  enhanceHaniwaTarget::StatsHolder holder;
  holder.statsLocStrEvent = Text(row, "name", TopLeft(24, 14, 430, 64), {}, kBody.Left());
  holder.nextLvText = Text(row, "next", TopRight(160, 18, 340, 56),
                           HaniwaText("NextStep").With("Value", 0), kCaption.Size(32).Right());
  holder.valueText = Text(row, "value", BottomLeft(40, 16, 290, 80), {}, kHeading.Right());
  AddArrow(row, BottomLeft(356, 24, 64, 64));
  holder.newValueText = Text(row, "new_value", BottomLeft(446, 16, 320, 80), {}, kHeading.Left());
  return holder;
}

// The button is silent by itself, so a sound for it has to come from whatever handles the click.
CustomButton& AddCatalogButton(Node& row) {
  return Button(
      row, "catalog", Right(16, -4, 126, 130),
      {.skin = Skin::Paper, .icon = "icons/book", .sound = CustomButton::ButtonSoundType::None});
}

void FillTargetSheet(enhanceHaniwaTarget& target, Node& sheet) {
  Node& stage = Well(sheet, "picture", Fill());
  // Anchored to the left edge over the full height of the sheet. The offsets then give a width of
  // 328 - 28 = 300, enough for the view of 290, and a bottom edge at 2 * 180 + 64 = 424, above
  // both stat rows.
  stage.SetAnchors({0, 0}, {0, 1}).SetOffsets({28, 2 * kStatRowHeight + 64}, {328, -26});
  target.picture = BuildHaniwaView(stage, 290);
  Picture(sheet, "swap", TopRight(26, 26, 64, 64), "icons/swap").SetColor(kGold);
  // The outer box stretches with the sheet and has the same bottom inset as the stage. The inner
  // one has a fixed size, so the texts keep their distances to each other on any height of screen.
  Node& words = Box(Box(sheet, "heading", Fill(356, 26, 30, 2 * kStatRowHeight + 64)), "words",
                    Sized(630, 290));
  target.nameLocStrEvent = Text(words, "name", TopLeft(0, 0, 560, 90), {}, kHeading.Left());
  Text(words, "level_caption", TopLeft(0, 114, 80, 70), LocString("DataList", "Lv"),
       kCaption.Size(44).Left());
  target.lvText = Text(words, "level", TopLeft(80, 96, 300, 96), {}, kHeading.Size(76).Left());
  target.plusLvText = Text(words, "plus", BottomLeft(0, 0, 190, 90), {}, kHeading.Size(60).Left());
  AddArrow(words, BottomLeft(200, 12, 64, 64));
  target.newPlusLvText =
      Text(words, "new_plus", BottomLeft(290, 0, 240, 90), {}, kHeading.Size(60).Left());

  // The body's row spans 36 to 216 from the bottom and the head's 228 to 408, which leaves 12
  // between them and 16 below the stage at 424. A change to either offset has to keep the rows
  // under that edge.
  Node& head = Well(sheet, "head", BottomBand(kStatRowHeight + 48, kStatRowHeight, 28));
  Node& body = Well(sheet, "body", BottomBand(36, kStatRowHeight, 28));
  // Head first, then body, the same order as in the window's statsTextInfos.
  target.statsHolders = {BuildStatRow(head), BuildStatRow(body)};
  target.dicHeadButton = AddCatalogButton(head);
  target.dicBodyButton = AddCatalogButton(body);
}

// The prompt and the sheet both fill one tap area, so a tap lands on the same node whether or not
// a target is chosen. Neither is hidden here; the component gets both as unsetting and setting
// states to switch between.
enhanceHaniwaTarget& BuildTarget(Node& screen) {
  Node& node = AddTapArea(
      screen, "target", Fill(30, kMenuTitleRoom + 10, 30, kMenuButtonRoom + kMaterialsHeight + 10));
  auto& target = node.Add<enhanceHaniwaTarget>();
  target.tapArea = node;
  target.notSetOb = AddChoosePrompt(node, HaniwaText("ChooseTarget"));
  target.setOb = Card(node, "sheet", Fill());
  FillTargetSheet(target, *target.setOb);
  target.fontMatPlus = TextMaterial::Named("gain");
  return target;
}

// The filled and the empty state lie in the same place. The picture and the level text are
// children of the filled node, so they vanish with it and need no switching of their own.
enhanceHaniwaMaterial::matSlot BuildMaterialSlot(Node& row, int index) {
  const Place place = Column(index, HaniwaFusion::kMaterialCount, 20);
  Node& node = AddTapArea(row, fmt::format("material_{}", index), place);
  Node& filled = Slot(node, "filled", Fill()).GetNode();
  Node& empty = Plate(node, "empty", Fill(), "ui/slot_empty").GetNode();
  Picture(empty, "plus", Center(0, 4, 120, 120), "icons/plus").SetColor(kGreen);
  return {.tapArea = node,
          .setOb = filled,
          .unsetOb = empty,
          .picture = BuildHaniwaView(filled, 250),
          .plusText = Text(filled, "plus", BottomRight(16, 20, 120, 80), {}, kTitle.Right())};
}

// Takes the menu as well as the screen because the limit label stands in this card but belongs to
// the menu.
enhanceHaniwaMaterial& BuildMaterials(enhanceHaniwaMenu& menu, Node& screen) {
  Node& card = Card(screen, "materials", BottomBand(kMenuButtonRoom, kMaterialsHeight, 30));
  auto& materials = card.Add<enhanceHaniwaMaterial>();
  Text(card, "caption", TopLeft(36, 22, 360, 70), HaniwaText("Materials"), kBody.Size(48).Left());
  Node& row = Box(card, "row", TopBand(104, 320, 32));
  for (int i = 0; i < HaniwaFusion::kMaterialCount; ++i)
    materials.matSlots[i] = BuildMaterialSlot(row, i);

  Text(card, "sum_caption", BottomLeft(36, 50, 240, 80), HaniwaText("Gain"),
       kCaption.Size(40).Left());
  materials.plusSumText = Text(card, "sum", BottomLeft(280, 42, 170, 100), {},
                               kHeading.Size(72).Tint(kGreenDark).Left());
  // Of the box's width of 500, the number takes 130 at the right and the caption 360 at the left,
  // so 10 remain between them.
  Node& over = Box(card, "over", BottomRight(36, 42, 500, 100));
  materials.plusOverText =
      Text(over, "value", Right(0, 0, 130, 100), {}, kHeading.Size(72).Tint(kRed).Right());
  Text(over, "caption", Left(0, -2, 360, 80), HaniwaText("Lost"),
       kBody.Size(40).Tint(kRed).Right());

  // The text is a child of the cover, so switching coverOb shows or hides both.
  materials.coverOb = Panel(card, "cover", Fill(), "ui/card_dim").GetNode();
  materials.coverLocStrEvent =
      Text(*materials.coverOb, "text", Fill(60), {}, kBody.Size(44).Wrapped());
  materials.firstTargetLocString = HaniwaText("TargetFirst");
  materials.cantFuseLocString = HaniwaText("AtLimit");
  menu.lvLimitLocStrEvent = Text(card, "limit", TopRight(36, 22, 520, 70),
                                 HaniwaText("Limit").With("Max", 0), kCaption.Size(40).Right());
  return materials;
}

// Row 0 holds the level and rows 1 and 2 the stats, stored at index i - 1. Index 0 must stay the
// head and 1 the body, because PartOf maps them that way.
void BuildWindowFigures(enhanceHaniwaAnimWindow& window, Node& well) {
  constexpr int kRows = 3;
  // The gain has the rightmost 130 of its row to itself and the other figures start at 140, so
  // nothing shifts when a gain appears or is cleared.
  const auto addGain = [](Node& row) -> Label& {
    return Text(row, "gain", Right(0, 0, 130, 90), {}, kHeading.Tint(kGreenDark));
  };
  Node& level = Box(well, "level", Row(0, kRows));
  Text(level, "caption", Left(0, 0, 250, 80), HaniwaText("Level"), kBody.Size(46).Left());
  window.lvText = Text(level, "base", Right(310, 0, 200, 90), {}, kHeading.Right());
  window.plusLvText = Text(level, "plus", Right(140, 0, 165, 90), {}, kHeading.Size(48).Right());
  window.enhanceLvText = addGain(level);
  for (int i = 1; i < kRows; ++i) {
    Node& row = Box(well, "stat", Row(i, kRows));
    window.statsTextInfos[i - 1] = {
        .nameLocStrEvent = Text(row, "name", Left(0, 0, 420, 80), {}, kBody.Size(46).Left()),
        .valueText = Text(row, "value", Right(140, 0, 250, 90), {}, kHeading.Right()),
        .enhanceText = addGain(row)};
  }
}

enhanceHaniwaAnimWindow& BuildWindow(enhanceHaniwaMenu& menu) {
  // Offsets from the middle of the stage, where the target stands: lower left, top and lower
  // right. There must be one entry for each material; with a larger count the missing ones would
  // be value-initialised without a compile error.
  constexpr std::array<Vec2, HaniwaFusion::kMaterialCount> kMaterialPlaces{
      {{-310, -80}, {0, 330}, {310, -80}}};
  auto& window =
      AddSubWindow<enhanceHaniwaAnimWindow>(menu.GetNode(), "window", Center(0, 0, 980, 1480));
  // Close uses this reference to refresh the menu.
  window.enhanceHaniwaMenu = menu;
  Node& body = *window.windowTM;
  Node& stage = Box(body, "stage", Top(0, 520, 0, 0));
  Picture(stage, "glow", Sized(760, 760), "fx/rays").SetColor(kGold.WithAlpha(0.55f));
  window.targetRTM = BuildHaniwaView(stage, 420);
  for (size_t i = 0; i < kMaterialPlaces.size(); ++i) {
    window.matRTMs[i] = BuildHaniwaView(stage, 240);
    // The window's InitSet records these positions as the icons' resting places, so they have to
    // be set before it runs.
    window.matRTMs[i]->GetNode().SetPosition(kMaterialPlaces[i]);
  }
  BuildWindowFigures(
      window, Box(Well(body, "figures", BottomBand(240, 390, 56)), "rows", Fill(26, 16, 20, 16)));
  window.closeButton =
      Button(body, "close", Bottom(0, 60, 560, 150), {.text = HaniwaText("Close")});
  window.closeButton->GetNode().Add<KeyBinding>(Key::Enter, Key::Escape);
  window.openSound = AudioClip::Load("effects/open_window");
  window.appearSound = AudioClip::Load("effects/appear");
  window.combineSound = AudioClip::Load("effects/combine");
  window.completeSound = AudioClip::Load("effects/complete");
  return window;
}

}  // namespace

enhanceHaniwaMenu& BuildFusion(Node& page, BuildingMenuManager& menus) {
  // Height kept free under the list for the check box, which is 10 lower than this so that the two
  // don't touch.
  constexpr float kToggleRoom = 120;
  auto& menu = AddHaniwaContent(page, "fusion", HaniwaText("Fusion")).Add<enhanceHaniwaMenu>();
  Node& screen = AddMainScreen(menu);
  menu.enhanceHaniwaTarget = BuildTarget(screen);
  menu.enhanceHaniwaMaterial = BuildMaterials(menu, screen);
  // Started by a long press instead of a click; a fusion deletes its materials from the bag.
  menu.decideButton =
      LongPressButton(screen, "fuse", MainActionPlace(), {.text = HaniwaText("Fuse")});

  auto& pick = AddPickScreen<enhanceHaniwaSubMenu>(menu, menus, kToggleRoom);
  pick.selectLocString = HaniwaText("Select");
  pick.removeLocString = HaniwaText("Remove");
  pick.sameHaniwaToggle =
      CheckBox(pick.GetNode(), "same_only", BottomBand(kMenuButtonRoom, kToggleRoom - 10, 50),
               HaniwaText("SameOnly"), kOutlined.Size(42));
  menu.enhanceHaniwaAnimWindow = BuildWindow(menu);
  return menu;
}

}  // namespace game
