/*
 * Builds the bulk trash screen: a title, three condition cards above a summary card, and a
 * long-press button. Each condition's Build function adds a card, puts the condition component on
 * it and returns that component, and BuildBulkTrash gathers them into the window's conditionSlots.
 * Handlers are attached later by the InitSet calls, and the zeros in the texts stand only until
 * the window's first Open.
 */
#include "base/storage/bulk_trash/bulk_trash_scene.hpp"

#include "base/storage/bulk_trash/condition_slots.hpp"
#include "base/storage/bulk_trash/type_condition_detail.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "menu/filters/filters_scene.hpp"
#include "menu/filters/sections_scene.hpp"
#include "menu/framework/menu_scene.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

// Rows 0 to 2 hold the conditions and row kCardCount - 1 = 3 the summary, so one more condition
// needs a higher count here.
constexpr int kCardCount = 4;
// A case with its whole grid open has this many cells, which makes it the upper end of the cells
// slider.
constexpr int kMostCells = GimloCaseInfo::CaseWidth * GimloCaseInfo::CaseHeight;

LocString TrashText(std::string key) { return LocString("Building_Storage", std::move(key)); }

/// Returns the middle of the card, which keeps its height on a taller screen.
Node& AddCard(Node& cards, std::string name, int row, Words heading) {
  // Callers put their widgets and the condition component on the inner box, not on the card around
  // it.
  Node& card = Card(cards, std::move(name), Row(row, kCardCount, 14));
  Node& middle = Box(card, "middle", Center(0, 4, 900, 260));
  Text(middle, "heading", TopLeft(0, 0, 380, 90), std::move(heading), kHeading.Size(50).Left());
  return middle;
}

DoubleSlider& AddRange(Node& card, int max) {
  return RangeSlider(card, "slider", BottomBand(10, 120, 50), 1, max);
}

ConditionSlot& BuildCostCondition(Node& cards) {
  Node& card = AddCard(cards, "cost", 0, LocString("DataList", "Cost"));
  auto& condition = card.Add<conditionSlot_cost>();
  condition.slider = AddRange(card, gimloCostComponent::MaxCost);
  // The order matters: UpdateDisplay writes the slider's lower value to the first row and the
  // upper value to the second.
  condition.costRows = {BuildGimloCost(Box(card, "from", TopRight(300, 14, 230, 64)), 64),
                        BuildGimloCost(Box(card, "to", TopRight(0, 14, 230, 64)), 64)};
  Text(card, "tilde", TopRight(230, 0, 70, 90), "~", kHeading);
  return condition;
}

ConditionSlot& BuildGridCondition(Node& cards) {
  Node& card = AddCard(cards, "cells", 1, TrashText("OpenCells"));
  auto& condition = card.Add<conditionSlot_grid>();
  condition.slider = AddRange(card, kMostCells);
  // Starts blank, as UpdateDisplay writes the range, for example "2~5".
  condition.rangeText = Text(card, "range", TopRight(0, 0, 400, 90), {}, kHeading.Size(64).Right());
  return condition;
}

// The window hangs on the screen and not on the type card, so its place is not bound to the card's
// small box.
typeConditionDetail& BuildDetail(Node& screen) {
  auto& window = AddSubWindow<typeConditionDetail>(screen, "enchant_window", FilterWindowPlace(),
                                                   TrashText("DetailTitle"));
  // The list takes its place and dress from the filter menu's sections and adds a button that
  // reverses the choice.
  auto& list = Box(*window.windowTM, "enchants", FilterSectionsPlace()).Add<typeDetailList>();
  DressSection(list, TrashText("DetailCount").With("Target", 0).With("Sum", 0));
  list.reverseButton = Button(list.GetNode(), "reverse", SectionToolPlace(),
                              {.skin = Skin::Blue,
                               .text = TrashText("Reverse"),
                               .icon = "icons/swap",
                               .sound = Sound::Sub});
  CaptionOf(*list.reverseButton).SetAutoSize(26, 40);
  // The type condition reaches the chosen enchants through this link, and the window's InitSet and
  // Open follow it too.
  window.typeDetailList = list;
  window.closeButton = Button(*window.windowTM, "decide", Bottom(0, 40, 580, 140),
                              {.text = LocString("DataList", "Done")});
  return window;
}

ConditionSlot& BuildTypeCondition(Node& cards, Node& screen) {
  Node& card = AddCard(cards, "type", 2, TrashText("Type"));
  auto& condition = card.Add<conditionSlot_type>();
  // The caption matches the condition's starting kind, Normal. UpdateDisplay later swaps it for
  // the text of the current kind.
  condition.typeButton = Button(card, "kind", BottomLeft(0, 10, 560, 136),
                                {.skin = Skin::Blue,
                                 .text = TrashText("Type_Normal"),
                                 .icon = "icons/refresh",
                                 .sound = Sound::Sub});
  condition.detailButton =
      Button(card, "choose", BottomRight(0, 10, 320, 136),
             {.skin = Skin::Wood, .text = TrashText("Choose"), .sound = Sound::Sub});
  condition.countText = Text(card, "chosen", TopRight(0, 0, 500, 90),
                             TrashText("ChosenCount").With("Value", 0), kCaption.Size(40).Right());
  condition.typeConditionDetail = BuildDetail(screen);
  return condition;
}

Label& BuildSummary(Node& cards) {
  Node& card =
      Panel(cards, "summary", Row(kCardCount - 1, kCardCount, 14), "ui/card_gold").GetNode();
  Picture(card, "picture", Left(50, 4, 190, 190), "items/gimlo_case");
  Text(card, "caption", Center(110, 96, 680, 60), TrashText("TargetCaption"), kBody);
  Text(card, "note", Center(110, -92, 680, 56), TrashText("FavoritesKept"), kCaption);
  // UpdateTarget sets "Target" and "Sum" by these names, so they must change in both places
  // together.
  return Text(card, "target", Center(110, 4, 680, 120),
              TrashText("Target").With("Target", 0).With("Sum", 0), kHeading.Size(84));
}

}  // namespace

gimloCaseSortTrash& BuildBulkTrash(Node& page) {
  // Stays inactive until StorageList::Open switches the node on.
  Node& screen = Box(page, "bulk_trash").SetActive(false);
  auto& window = screen.Add<gimloCaseSortTrash>();
  AddMenuTitle(screen, TrashText("BulkTrash"));
  Node& cards = Box(screen, "cards", Fill(40, kMenuTitleRoom + 20, 40, kMenuButtonRoom + 10));
  window.trashButton = LongPressButton(
      screen, "trash", MainActionPlace(),
      {.skin = Skin::Red, .text = TrashText("TrashAll"), .icon = "icons/trash_all"}, 2);
  // The braces evaluate from left to right, so the cards are made from top to bottom. The window
  // asks the conditions in this order and stops at the first that fails, but the result does not
  // depend on it.
  window.conditionSlots = {BuildCostCondition(cards), BuildGridCondition(cards),
                           BuildTypeCondition(cards, screen)};
  window.targetText = BuildSummary(cards);
  return window;
}

}  // namespace game
