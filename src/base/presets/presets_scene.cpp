/*
 * Builds the page of presets as nodes and fills in the references that the menu, its cards and its
 * windows work through. BuildPresets makes just the page, the menu and the building; BuildPage
 * adds the rest when the menu is first opened. The cards stand for places on a page, not for
 * presets, so one set of them serves all the tabs. Both windows come from AddPresetWindow and so
 * carry the same equipment picture, which BuildEquipDisplay puts together from captioned groups
 * and slots.
 */
#include "base/presets/presets_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/presets/preset_equip_display.hpp"
#include "base/presets/preset_menu.hpp"
#include "base/presets/preset_windows.hpp"
#include "core/data/ranks.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

using namespace kit;

constexpr int kLongestName = 14;
constexpr float kTabHeight = 120;
constexpr float kMarkSide = 76;
constexpr float kSlotSide = 160;
constexpr float kSlotStep = 168;
constexpr float kViewSide = 120;
// A slot takes 10 + 160 from the bottom and the caption 4 + 48 from the top, so 225 leaves 3
// between them.
constexpr float kGroupHeight = 225;
constexpr Color kEmptyMark = Color::Hex(0xce9a7a);

constexpr auto kGimloMark = "icons/preset_gimlo";
constexpr auto kHaniwaMark = "icons/preset_haniwa";
constexpr auto kTotemMark = "icons/preset_totem";
constexpr auto kCaseMark = "icons/preset_case";
constexpr auto kAmuletMark = "icons/preset_amulet";

LocString Entry(std::string key) { return LocString("Building_MySet", std::move(key)); }

void AddMarks(Node& well, mysetSlot& slot) {
  constexpr float kGroupGap = 22;
  Vec2 at;
  // The cursor moves first and the picture goes one side behind it, which lets `next` return the
  // picture directly: from x 20 the first mark lies at 20 and the cursor ends at 96. The order of
  // the calls is thus the order on the card.
  const auto next = [&](const char* sprite) -> Image& {
    at.x += kMarkSide;
    return Picture(well, "mark", Left(at.x - kMarkSide, at.y, kMarkSide, kMarkSide), sprite);
  };
  at = {20, 42};
  for (int k = 0; k < Loadout::kGimloCount; ++k) {
    // The sets follow one another in the array, so the first index past one set is where the gap
    // belongs.
    if (k == kEquipIndexCount) at.x += kGroupGap;
    slot.gimloIcons[k] = next(kGimloMark);
  }
  at = {20, -42};
  for (auto& icon : slot.haniwaIcons) icon = next(kHaniwaMark);
  at.x += kGroupGap;
  for (auto& icon : slot.totemIcons) icon = next(kTotemMark);
  at.x += kGroupGap;
  slot.oreTreeCaseIcon = next(kCaseMark);
  slot.amuletIcon = next(kAmuletMark);
}

mysetSlot& BuildCard(Node& parent, int index) {
  Node& card = Card(parent, fmt::format("card_{}", index),
                    Row(index, buildingMenu_Myset::kSlotsPerPage, 10));
  auto& slot = card.Add<mysetSlot>();
  slot.setColor = Color::Hex(0x682903);
  slot.emptyColor = kEmptyMark;
  // With rich text off, tags typed into the name show as plain characters.
  slot.setnameText =
      Text(card, "name", TopLeft(36, 16, 620, 72), {}, kHeading.Size(50).Left()).SetRichText(false);
  AddMarks(Well(card, "marks", Fill(28, 92, 370, 32)), slot);
  slot.registerButton = Button(card, "register", Right(26, 70, 320, 126),
                               {.skin = Skin::Blue, .text = Entry("Register")});
  slot.useButton = Button(card, "use", Right(26, -64, 320, 126), {.text = Entry("Use")});
  return slot;
}

/// A captioned row of `count` slots, at a column and a row of the equipment picture.
Node& AddGroup(Node& picture, Vec2 at, int count, LocString caption) {
  Node& group =
      Box(picture, "group",
          TopLeft(at.x * kSlotStep, at.y * kGroupHeight, count * kSlotStep, kGroupHeight));
  Text(group, "caption", TopBand(4, 48), std::move(caption), kCaption);
  return group;
}

template <class View, class Builder>
void AddSlot(mysetEquipDisplay::Slot<View>& slot, Node& group, const char* mark, Builder build) {
  // The caption is child 0 of the group, so ChildCount() - 1 is the number of slots already there:
  // the first slot starts at 0 + 4, the second at 168 + 4. Any other child added to the group
  // would push later slots to the right.
  const float left = (group.ChildCount() - 1) * kSlotStep + (kSlotStep - kSlotSide) / 2;
  Node& frame = Slot(group, "slot", BottomLeft(left, 10, kSlotSide, kSlotSide)).GetNode();
  Node& inside = Box(frame, "inside", Center(0, 4, kViewSide, kViewSide));
  slot.empty =
      Picture(inside, "empty", Fill(14), mark).SetColor(kEmptyMark.WithAlpha(0.6f)).GetNode();
  slot.view = build(inside, kViewSide);
}

Image& BuildTotemPicture(Node& parent, float side) {
  return Picture(parent, "totem", Sized(side, side));
}

Image& BuildAmuletPicture(Node& parent, float side) {
  // The ornaments are drawn with a wide margin.
  Image& picture = Picture(parent, "amulet", Sized(side * 1.25f, side * 1.25f));
  picture.SetMaterial(Material::Tint(kWhite));
  return picture;
}

mysetEquipDisplay& BuildEquipDisplay(Node& window, float top) {
  constexpr float kRight = 3.25f;
  Node& picture = Box(window, "equipment", Top(0, top, (kRight + 2) * kSlotStep, 3 * kGroupHeight));
  auto& display = picture.Add<mysetEquipDisplay>();
  for (int set = 0; set < kEquipNumberCount; ++set) {
    Node& gimlos =
        AddGroup(picture, {0, set}, kEquipIndexCount, Entry("Gimlos").With("Value", set + 1));
    for (int i = 0; i < kEquipIndexCount; ++i) {
      AddSlot(display.gimloSlots[set * kEquipIndexCount + i], gimlos, kGimloMark, BuildGimloView);
    }
  }
  // Row 2 is fixed, which leaves rows 0 and 1 to the gimlo sets; a third set would lie over the
  // totems.
  Node& totems = AddGroup(picture, {0, 2}, TotemSetInfo::SetSlotSum, Entry("Totems"));
  for (auto& slot : display.totemSlots) AddSlot(slot, totems, kTotemMark, BuildTotemPicture);
  Node& haniwa = AddGroup(picture, {kRight, 0}, HaniwaSetInfo::SlotSum, Entry("Haniwa"));
  for (auto& slot : display.haniwaSlots) AddSlot(slot, haniwa, kHaniwaMark, BuildHaniwaView);
  // Half a column of shift centres a lone slot within the two columns that the picture keeps on
  // the right.
  const auto single = [&](int row, const char* key) -> Node& {
    Node& group = AddGroup(picture, {kRight + 0.5f, row}, 1, Entry(key));
    // The negative margin widens the caption by half a step on both sides, from 168 to 336, so a
    // long word has two columns of room. Child(0) is the caption that AddGroup has just made.
    TopBand(4, 48, -kSlotStep / 2).ApplyTo(group.Child(0));
    return group;
  };
  AddSlot(display.oreTreeCaseSlot, single(1, "Case"), kCaseMark, BuildOreTreeCaseView);
  AddSlot(display.amuletSlot, single(2, "Amulet"), kAmuletMark, BuildAmuletPicture);
  return display;
}

// `key` leads to two entries: "Use" is the text of the button and "UseTitle" the title of the
// window. The place of the button is left to the caller because the register window needs room for
// a second one.
template <class T>
T& AddPresetWindow(Node& page, const std::string& name, const std::string& key,
                   const Place& decide) {
  T& window = AddSubWindow<T>(page, name, Center(0, 0, 1000, 1240), Entry(key + "Title"));
  Node& body = *window.windowTM;
  window.mysetEquipDisplay = BuildEquipDisplay(body, 310);
  window.backButton = CloseButton(body);
  window.decideButton = LongPressButton(body, "decide", decide, {.text = Entry(key)});
  window.decideButton->completeLongPressSound = AudioClip::Load("effects/equip");
  return window;
}

// Two long-press buttons share the bottom edge: 60 + 320 + 530 + 60 = 970 of the window's 1000,
// which leaves 30 between them.
mysetRegisterWindow& BuildRegisterWindow(Node& page) {
  auto& window = AddPresetWindow<mysetRegisterWindow>(page, "register_window", "Register",
                                                      BottomRight(60, 56, 530, 160));
  Node& body = *window.windowTM;
  Text(body, "detail", TopBand(90, 70, 60), Entry("RegisterDetail"), kBody.Size(40));
  window.setnameInputField =
      TextField(body, "name", TopBand(170, 120, 60), Entry("NamePlaceholder"));
  window.setnameInputField->characterLimit = kLongestName;
  Picture(window.setnameInputField->GetNode(), "pencil", Right(24, 0, 76, 76), "icons/edit");
  window.deleteButton = LongPressButton(body, "delete", BottomLeft(60, 56, 320, 160),
                                        {.skin = Skin::Red, .text = Entry("Delete")});
  window.deleteButton->completeLongPressSound = AudioClip::Load("effects/trash");
  return window;
}

mysetUseWindow& BuildUseWindow(Node& page) {
  auto& window =
      AddPresetWindow<mysetUseWindow>(page, "use_window", "Use", Bottom(0, 56, 640, 160));
  Node& well = Well(*window.windowTM, "question", TopBand(100, 190, 60));
  window.gimloImg = BuildGimloView(Box(well, "gimlo", Left(24, 0, 140, 140)), 140);
  window.detailText = Text(well, "detail", Fill(180, 12, 24, 12),
                           Entry("UseDetail").With("Name", ""), kBody.Size(46).Left().Wrapped())
                          .SetRichText(false);
  return window;
}

void BuildPage(buildingMenu_Myset& menu, const BuildingManager& buildings) {
  constexpr int kPerPage = buildingMenu_Myset::kSlotsPerPage;
  Node& page = menu.GetNode();
  AddMenuTitle(page, Entry("Name"));

  std::vector<Words> pages;
  // With 5 presets to a page, for example, the captions run 1 - 5, 6 - 10 and so on. The last one
  // is not cut at MysetCount, so the count has to be a multiple of kPerPage for it to be true.
  for (int first = 1; first <= MysetManager::MysetCount; first += kPerPage) {
    pages.emplace_back(fmt::format("{} - {}", first, first + kPerPage - 1));
  }
  menu.pageButtons = Tabs(page, "tabs", TopBand(kMenuTitleRoom + 10, kTabHeight, 70), pages);
  Node& cards = Box(page, "cards", Fill(30, kMenuTitleRoom + kTabHeight, 30, kMenuButtonRoom));
  for (int i = 0; i < kPerPage; ++i) menu.mysetSlots[i] = BuildCard(cards, i);

  menu.registerWindow = BuildRegisterWindow(page);
  mysetUseWindow& useWindow = BuildUseWindow(page);
  // This lookup runs at the first opening, so the tree must stand below buildingParent by then.
  useWindow.oreTreeLook = buildings.buildingParent->GetBelow<oreTreeLook>();
  menu.useWindow = useWindow;
}

}  // namespace

void BuildPresets(const HomeBase& home) {
  auto& menu = AddMenuPage(home.menus, "presets").Add<buildingMenu_Myset>();
  // The callback holds references to the menu and the building manager, so both must still exist
  // when the first opening runs it.
  menu.BuildWhenFirstOpened([&menu, &buildings = home.buildings] { BuildPage(menu, buildings); });
  AddBuilding<building_Myset>(home, sites::kMyset, menu);
}

}  // namespace game
