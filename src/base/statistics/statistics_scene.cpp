/*
 * Builds the statistics menu and its building. The two pages are made of cards, and AddSlot
 * attaches to each value a component that knows which record to show and enters it in the menu's
 * list, through which all slots are refreshed together. The second page also hands back the slot
 * of the best time, because the reset window has to redraw it after erasing the record. The pages,
 * tabs and reset window are put together in BuildPage, which is handed to the menu to be run
 * later.
 */
#include "base/statistics/statistics_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "base/statistics/reset_best_record.hpp"
#include "base/statistics/statistics_menu.hpp"
#include "base/statistics/statistics_slots.hpp"
#include "core/kit/controls.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "state/share/record_share_buttons.hpp"

namespace game {
namespace {

using namespace kit;
using Menu = buildingMenu_Statistics;

// A page is so many rows high; a card takes one row or several.
constexpr int kRows = 7;
constexpr float kGap = 12;

LocString Entry(const char* key) { return LocString("Building_Statistics", key); }

// Joins neighbouring rows into one place: the top edge comes from the first row and the bottom
// edge from the last. Rows(5, 2) covers rows 5 and 6 and the gap between them, the end of a page
// of seven. With a count of 1 both are the same row.
Place Rows(int first, int count = 1) {
  Place place = Row(first, kRows, kGap);
  const Place last = Row(first + count - 1, kRows, kGap);
  place.anchorMin = last.anchorMin;
  place.offsetMin = last.offsetMin;
  return place;
}

// Puts the slot component on the label's parent, not on the label, so for a card made by AddFigure
// the slot's node is the whole card. A null `unit` leaves the slot without one. A slot that skips
// this function would never be refreshed by SetAllValues.
template <class Slot>
Slot& AddSlot(Menu& menu, Label& value, const char* unit) {
  Slot& slot = value.GetNode().Parent()->Add<Slot>();
  slot.valueText = value;
  if (unit) slot.unitLocString = Entry(unit);
  menu.statisticsSlots.emplace_back(slot);
  return slot;
}

/// A card with an icon and a caption; returns the label for its value.
Label& AddFigure(Node& page, const char* name, const Place& place, const char* icon,
                 const char* key) {
  Node& card = Card(page, name, place);
  Picture(card, "icon", Left(30, 4, 124, 124), icon);
  Text(card, "caption", Left(176, 4, 340, 120), Entry(key), kBody.Tint(kWood).Left().Wrapped());
  return Text(card, "value", Fill(520, 12, 40, 20), {}, kHeading.Size(68).Right());
}

void BuildFirstPage(Menu& menu) {
  Node& page = Box(menu.GetNode(), "page_0", ShopBodyPlace());
  menu.slotParent0 = page;
  menu.playTimeSlot = AddSlot<playTime_statisticsSlot>(
      menu, AddFigure(page, "play_time", Rows(0), "icons/clock", "PlayTime"), nullptr);
  AddSlot<blockBreak_statisticsSlot>(
      menu, AddFigure(page, "blocks", Rows(1), "icons/ground", "Blocks"), "Unit_Pieces");
  AddSlot<getOre_statisticsSlot>(menu, AddFigure(page, "ores", Rows(2), "icons/ore", "Ores"),
                                 "Unit_Pieces");
  AddSlot<getCoin_statisticsSlot>(menu, AddFigure(page, "coins", Rows(3), "items/coins", "Coins"),
                                  "Unit_Coins");
  AddSlot<createGimlo_statisticsSlot>(
      menu, AddFigure(page, "gimlos", Rows(4), "icons/anvil", "Gimlos"), "Unit_Gimlos");
  Label& chests = AddFigure(page, "chests", Rows(5, 2), "icons/chest", "Chests");
  // The slot writes one line per chest rank, with a sprite tag in each, so the label needs the
  // icon sheet that those tags refer to.
  AddSlot<getChest_statisticsSlot>(
      menu, chests.SetIcons(IconSheet::Named("chests")).SetAlign(TextAlign::Left), nullptr);
  // Moves the left edge from 520 to 620; the other three margins stay as AddFigure set them.
  chests.GetNode().Fill(620, 12, 40, 20);
}

void BuildRuinClears(Menu& menu, Node& page) {
  // Takes rows 2 to 6, all that the two cards above it leave free.
  Node& card = Card(page, "ruin", Rows(2, kRows - 2));
  Picture(card, "icon", TopLeft(30, 26, 124, 124), "icons/ruin");
  Text(card, "caption", TopLeft(176, 26, 700, 124), Entry("RuinClears"), kBody.Tint(kWood).Left());
  Node& grid = Box(card, "ranks", Fill(30, 170, 30, 40));
  const int ranks = RuinInfo::Entity().RuinRankLimit;
  // Rounded up, so an odd rank goes to the left column: 7 ranks give 4 per column, and i = 4 lands
  // in column 1, row 0. With no ranks the loop does not run and nothing is divided by zero.
  const int perColumn = (ranks + 1) / 2;
  for (int i = 0; i < ranks; ++i) {
    Node& well = Well(Box(grid, "cell", Column(i / perColumn, 2, 16)),
                      "rank_" + std::to_string(i + 1), Row(i % perColumn, perColumn, kGap));
    Label& value = ValueRow(well, "row", Fill(26, 0, 26, 0), Entry("Rank").With("Rank", i + 1));
    // Ranks count from 1 while the loop counts from 0.
    AddSlot<ruinClearCount_statisticsSlot>(menu, value.SetAutoSize(32, 56), "Unit_Times").ruinRank =
        i + 1;
  }
}

/// The picture is a plaque of its own, laid over the page for the moment that it takes.
Node& BuildTimeShareButton(Node& page, Label& time) {
  Node& plaque = Box(page, "plaque", TopBand(0, 520)).SetActive(false);
  Plate(plaque, "wood", Fill(), "ui/wood_backdrop").SetTiled();
  Node& card = Plate(plaque, "card", Fill(24), "ui/card_gold").GetNode();
  Picture(card, "trophy", Left(50, 6, 300, 300), "icons/trophy");
  Text(card, "caption", TopRight(50, 80, 540, 90), Entry("BestTime"), kHeading.Tint(kWood));
  // The button sits on the card of the best time and not on the plaque, so it can be pressed while
  // the plaque is hidden.
  auto& share = ShareButton<shareButtonTime>(*time.GetNode().Parent(), Right(28, 4, 130, 130),
                                             plaque, LocString("TwitterShare", "Share_Time"));
  share.timeText = Text(card, "time", TopRight(50, 180, 540, 190), {}, kHeading.Size(130));
  share.timeTextBase = time;
  share.activeObs = {plaque};
  return share.GetNode();
}

/// Returns the best time's slot.
statisticsSlot& BuildSecondPage(Menu& menu) {
  Node& page = Box(menu.GetNode(), "page_1", ShopBodyPlace());
  menu.slotParent1 = page;
  AddSlot<reachDeepest_statisticsSlot>(
      menu, AddFigure(page, "bottom", Rows(0), "icons/flag", "Bottom"), "Unit_Times");
  BuildRuinClears(menu, page);
  Label& time = AddFigure(page, "best_time", Rows(1), "icons/trophy", "BestTime");
  // Makes room for the share button, which takes 28 + 130 = 158 at the right edge; the margin of
  // 180 leaves 22 between them.
  time.GetNode().Fill(440, 12, 180, 20);
  // The caption shrinks from 340 to 260 to match. Centred on 306 it still starts at 176 and ends
  // at 436, just before the value at 440.
  time.GetNode().Parent()->Find("caption")->SetWidth(260).SetAnchoredPosition({306, 4});
  auto& slot = AddSlot<clearTime_statisticsSlot>(menu, time.SetAutoSize(40, 84), nullptr);
  // Has to be set before the first SetValue, which switches this node on or off without checking
  // for it.
  slot.shareButtonOb = BuildTimeShareButton(page, time);
  return slot;
}

// Adds the window that erases the best time and the tap counter that opens it. Taps count on the
// whole card, since the slot's node is the card.
void BuildReset(Node& page, statisticsSlot& bestTime) {
  auto& window = AddSubWindow<resetBestRecordWindow>(page, "reset_window", Center(0, 0, 920, 600),
                                                     Entry("BestTime"));
  Node& body = *window.windowTM;
  Text(body, "question", Fill(60, 100, 60, 220), Entry("ResetQuestion"), kBody.Size(46).Wrapped());
  window.backButton = Button(
      body, "cancel", BottomLeft(50, 50, 360, 150),
      {.skin = Skin::Paper, .text = Entry("Keep"), .sound = CustomButton::ButtonSoundType::Cancel});
  window.decideButton = LongPressButton(body, "erase", BottomRight(50, 50, 430, 150),
                                        {.skin = Skin::Red, .text = Entry("Erase")}, 2);
  window.decideButton->completeLongPressSound = AudioClip::Load("effects/trash");
  window.besttimeSlot = bestTime;

  auto& reset = page.Add<resetBestRecord>();
  reset.window = window;
  reset.clickOb = bestTime.GetNode();
}

// The second page comes before the reset window, which needs its slot. The tabs are in page order,
// because ShowPage takes the index of the pressed tab.
void BuildPage(Menu& menu) {
  BuildFirstPage(menu);
  statisticsSlot& bestTime = BuildSecondPage(menu);
  menu.radioButtonGroup = Tabs(menu.GetNode(), "tabs", BottomRight(40, 52, 740, 130),
                               {Entry("Tab_Digging"), Entry("Tab_Feats")});
  BuildReset(menu.GetNode(), bestTime);
}

}  // namespace

void BuildStatistics(const HomeBase& home) {
  auto& menu = AddShopPage<Menu>(home, "statistics");
  // `menu` is itself a reference to the component, so the capture stays valid after this function
  // returns.
  menu.BuildWhenFirstOpened([&menu] { BuildPage(menu); });
  AddBuilding<building_Statistics>(home, sites::kStatistics, menu);
}

}  // namespace game
