/*
 * Builds the totem menu's page and the pole on the building, and fills in the references that
 * their components use. The page is put off until the menu is first opened, while the pole is made
 * at once because it stands in the world. Within the page, the slot cards and the change screen
 * are siblings, and `buildingMenu_Totem` shows one or the other.
 */
#include "workshop/totems/totems_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/ui/button.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/cards/totem_card_scene.hpp"
#include "workshop/slot_parts.hpp"
#include "workshop/totems/totem_change_menu.hpp"
#include "workshop/totems/totem_menu.hpp"
#include "workshop/totems/totem_pole.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

// How far the pole's foot lies above the building's origin.
constexpr float kPoleFoot = 0.38f;
constexpr float kListSlotSide = 176;
constexpr int kListColumns = 5;

LocString Entry(std::string key) { return LocString("Building_Totem", std::move(key)); }

// The order of the children matters, as later ones lie on top: the tap area over the card, the
// lock over both, and the number last so that it stays readable on a locked slot.
totemSettedSection& BuildSection(Node& parent, int slot) {
  Node& node = Box(parent, fmt::format("slot_{}", slot), Row(slot, TotemSetInfo::SetSlotSum, 20));
  auto& section = node.Add<totemSettedSection>();
  section.totemStatsDisplay = BuildTotemCard(node, "card", Fill());
  // Keeps the press from the links on the card.
  AddTapArea(node, "tap");
  Picture(node, "arrow", BottomRight(26, 34, 64, 64), "icons/swap").SetColor(kGold);
  section.lockOb = AddUpgradeLock(node, Entry("Locked"));
  AddSlotNumber(node, slot);
  return section;
}

// Serves as the list's template and runs once per totem. The name takes the child count before the
// new node is added, so an empty grid starts with "totem_0".
changeTotemListSlot& BuildListSlot(Node& grid) {
  const std::string name = fmt::format("totem_{}", grid.ChildCount());
  Node& node = Slot(grid, name, Sized(kListSlotSide, kListSlotSide)).GetNode();
  node.Require<Image>().raycastTarget = true;
  // `changeTotemListSlot::InitSet` requires this button on the same node. The namespace is spelled
  // out because `kit` has a `Button` of its own.
  node.Add<engine::Button>();
  auto& slot = node.Add<changeTotemListSlot>();
  slot.totemImage = Picture(node, "head", Fill(24, 18, 24, 30));
  // The 1 only fills the text until `SetSetText` puts in the real slot. What is kept is the label,
  // and its parent is the badge that gets shown and hidden.
  slot.setLocStrEvent =
      AddCardBadge(node, "set", TopLeft(-2, -4, 150, 46), kGreen, Entry("InSlot").With("Index", 1));
  slot.lvImage = Picture(node, "level", BottomRight(0, 6, 68, 68));
  return slot;
}

// Starts hidden, and `totemChangeMenu::OpenMenu` shows it for a slot.
totemChangeMenu& BuildChangeScreen(Node& page) {
  constexpr float kCardTop = kMenuTitleRoom + 10;
  Node& screen = Box(page, "change").SetActive(false);
  auto& change = screen.Add<totemChangeMenu>();
  change.totemStatsDisplay =
      BuildTotemCard(screen, "card", TopBand(kCardTop, kTotemCardHeight, 30));
  change.dicMarkOb = Picture(change.totemStatsDisplay->GetNode(), "look_up",
                             BottomRight(30, 36, 60, 60), "icons/zoom")
                         .GetNode();
  change.totemDicButton =
      kit::Button(screen, "catalog", TopRight(40, 16, 130, 130),
                  {.skin = Skin::Paper, .icon = "icons/book", .sound = Sound::None});

  // The list takes the room between the card and the button: its top edge lies 6 below the card's
  // end, and its bottom edge follows the room kept for the menu's buttons.
  const Place tray = Fill(30, kCardTop + kTotemCardHeight + 6, 30, kMenuButtonRoom - 10);
  Node& well = Plate(screen, "list", tray, "ui/inset_wood").GetNode();
  change.changeTotemList = well.Add<changeTotemList>();
  // Only stored here; the slots are made in `changeTotemList::InitSet`, which needs both this and
  // the grid below.
  change.changeTotemList->slotTemplate = BuildListSlot;
  change.changeTotemList->gridLayout =
      Scroller(well, "scroll", Fill(12))
          .content->Add<ManualGridLayout>(kListColumns, Cell(18, 8), 16, 12);

  change.setLocString = Entry("Set");
  change.removeLocString = Entry("Remove");
  // Has no click sound because `OnClickDecide` plays the one for setting or removing.
  // `UpdateDecideButton` replaces the caption as the selection changes.
  change.decideButton = kit::Button(screen, "decide", MainActionPlace(),
                                    {.text = change.setLocString, .sound = Sound::None});
  change.setSound = AudioClip::Load("effects/equip");
  change.unsetSound = AudioClip::Load("effects/unequip");
  return change;
}

// Both the sleeping picture and the built pole start hidden; the first `SetLooks` shows whichever
// fits the slots.
void BuildPole(Node& building) {
  constexpr int kOrder = world_order::kBuilding + 1;
  Node& node = building.AddChild("pole").SetPosition({0, kPoleFoot});
  auto& looks = node.Add<setTotemLooks>();
  looks.totemSleep =
      AddWorldSprite(node, "buildings/totem_sleep", kOrder).GetNode().SetActive(false);
  Node& pole = node.AddChild("built").SetActive(false);
  looks.totemBuild = pole;
  looks.totemTopSRenderer = AddWorldSprite(pole, "buildings/totem_top", kOrder);
  // The units are filled by slot index, as `SetLooks` expects. They have no sprites or heights
  // until `Build` runs. Heads are drawn one order above the bodies, so a head covers the body ends
  // it meets.
  for (auto& unit : looks.buildTotemUnits) {
    Node& piece = pole.AddChild("unit");
    unit = piece.Add<buildTotemUnit>();
    unit->bodySRenderer = piece.AddChild("body").Add<SpriteRenderer>(Sprite(), kOrder);
    unit->headSRenderer = piece.AddChild("head").Add<SpriteRenderer>(Sprite(), kOrder + 1);
  }
}

void BuildPage(buildingMenu_Totem& menu) {
  Node& page = menu.GetNode();
  AddMenuTitle(page, Entry("Name"));
  Node& slots = Box(page, "slots", Fill(30, kMenuTitleRoom + 20, 30, kMenuButtonRoom));
  menu.startObjs = {slots};
  // Must run in slot order, since `buildingMenu_Totem::InitSet` gives each section its position in
  // the list as its slot.
  for (int slot = 0; slot < TotemSetInfo::SetSlotSum; ++slot)
    menu.settedSections.emplace_back(BuildSection(slots, slot));
  menu.totemChangeMenu = BuildChangeScreen(page);
}

}  // namespace

void BuildTotems(const HomeBase& home) {
  auto& menu = AddMenuPage(home.menus, "totems").Add<buildingMenu_Totem>();
  // The callback keeps a reference to `menu`, so the component has to live until the page is first
  // opened.
  menu.BuildWhenFirstOpened([&menu] { BuildPage(menu); });
  BuildPole(AddBuilding<building_Totem>(home, sites::kTotem, menu).GetNode());
}

}  // namespace game
