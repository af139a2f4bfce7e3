/*
 * Drives the item lists of the menu by tapping named nodes, then reads the result back from the
 * shared lists and the general bag. The fixture builds one bare menu page and opens lists on it
 * directly, so no building has to be entered. Each test fills the bag first and opens the list
 * afterwards. Expected orders are written as places in the bag, counted in the order of adding, so
 * a row's item can be told without looking at its widgets. Sort, flip and filter choices live on
 * between openings and calls, so later steps of a test build on earlier ones.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <tuple>

#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/motion_scene.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/text/text_variables.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/list_rows.hpp"
#include "menu/lists/lists_scene.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/startup_scene.hpp"
#include "support/game/game_test.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using Bonus = AmuletInfo::BonusEffectType;

/// The lists on a bare menu page, with every value of the filters unlocked.
class ItemListTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start([this](Node& root) {
      RegisterTextVariables();
      BuildStartup(root);
      BuildScreenCover(root, static_cast<int>(Layer::Cover));
      menus = BuildBuildingMenus(root);
      menus->contents->SetActive(true);
      parent = AddListParent(AddMenuPage(*menus, "page").SetActive(true));
    });
    // Inverts the flags instead of setting them, so this unlocks the enchants only because a fresh
    // save starts with them cleared. A second flip would lock them again.
    SaveManager::saveDataStatistics->EnchantUsedStatistics.flip();
    TutorialManager::TutorialPlayed(TutorialName::AmuletCurse) = true;
  }

  template <class List>
  List& Open(List& list) {
    // The two counters are never reset here, so a test that opens a list twice sees the sum of
    // both openings.
    list.OpenList(*parent, [this] { ++selects; }, [this] { ++unselects; });
    Step();
    return list;
  }

  /// The places in the bag of the listed items, from the top.
  template <class T>
  static std::vector<int> Listed(const homeBagList<T>& list, const ItemList<T>& bag) {
    std::vector<int> places;
    // Goes by list index, not by the row widgets, so rows scrolled out of view and not built at
    // the moment are included.
    for (int i = 0; i < list.SlotCount(); ++i)
      places.push_back(IndexOfItem(bag, list.GetInfo(i).get()));
    return places;
  }

  // Value buttons act as toggles and the window remembers them: naming a value in two successive
  // calls switches it on and then off. An empty list opens the window and confirms it untouched.
  void Filter(std::initializer_list<const char*> buttons) {
    TapWhenReady("item_list/filter");
    for (const char* button : buttons) TapWhenReady(std::string("filter_window/") + button);
    TapWhenReady("filter_window/decide");
    WaitUntilGone("filter_window");
  }

  static void AddCase(int cost, std::optional<EnchantStats> bonus = {}) {
    const GimloCasePtr gimloCase = GimloCaseCreater::CreateGimloCase(9, bonus);
    // Overwrites the cost the creator gave, so that sorting by cost depends on the test's own
    // numbers alone.
    gimloCase->baseCost = cost;
    GeneralBagGimloCase::Add(gimloCase);
  }

  static void AddGimlo(std::vector<EnchantStats> enchants) {
    GeneralBagGimlo::Add(std::make_shared<GimloInfo>(5, 1, 1, std::move(enchants),
                                                     std::vector{OreDataList::Get(1)}));
  }

  Ref<BuildingMenuManager> menus;
  Ref<Node> parent;
  int selects = 0;
  int unselects = 0;
};

// A list opens with the newest item on top, hence 3, 2, 1, 0. Costs by place are 2, 5, 2, 1, so
// sorting by cost gives 1 first and 3 last, with 0 before 2 because equals keep the order of the
// bag.
TEST_F(ItemListTest, SortsStablyFlipsAndKeepsTheChoiceForTheNextMenu) {
  AddCase(2, EnchantStats(3, 1));
  AddCase(5);
  AddCase(2, EnchantStats(3, 2));
  AddCase(1, EnchantStats(1, 1));
  bagGimloCaseList& list = Open(SharedGimloCaseList(*menus));
  const auto listed = [&] { return Listed(list, GeneralBagGimloCase::CaseBag()); };
  EXPECT_THAT(listed(), ElementsAre(3, 2, 1, 0));

  Tap("item_list/sort");
  EXPECT_THAT(listed(), ElementsAre(1, 0, 2, 3)) << "by cost, the older of equals first";
  Tap("item_list/sort");
  // Passes over one sort key on the way to the enchant key. There enchant 1 (place 3) precedes
  // enchant 3, within which level 2 (place 2) precedes level 1 (place 0).
  Tap("item_list/sort");
  EXPECT_THAT(listed(), ElementsAre(3, 2, 0, 1)) << "by enchant, then level; plain cases last";
  Tap("item_list/order");
  EXPECT_THAT(listed(), ElementsAre(1, 0, 2, 3));

  list.CloseList();
  // The condition drops the plain case at place 1 from 1, 0, 2, 3. What remains is still in
  // flipped enchant order, which shows that closing the list forgets neither the key nor the
  // direction.
  SharedGimloCaseList(*menus).OpenList(*parent, {}, {}, true,
                                       [](const GimloCaseInfo& item) { return item.hasBEn; });
  EXPECT_THAT(listed(), ElementsAre(0, 2, 3));
  list.CloseList();
  EXPECT_EQ(Open(list).SlotCount(), 4) << "a condition lasts for one opening";
}

// With the newest on top, slot_0 is the plain case and slot_1 the case with enchant 0. Moving the
// choice from one row to another counts as a select without an unselect, and marking a favourite
// reports a select again, which makes three.
TEST_F(ItemListTest, TellsItsMenuOfEveryChangeOfSelection) {
  AddCase(1, EnchantStats(0, 1));
  AddCase(2);
  bagGimloCaseList& list = Open(SharedGimloCaseList(*menus));
  Tap("item_list/slot_0");
  Tap("item_list/slot_1");
  Tap("item_list/favourite");
  EXPECT_TRUE(GeneralBagGimloCase::Get(0)->Favorite());
  EXPECT_EQ(std::pair(selects, unselects), std::pair(3, 0));

  // Tapping the chosen row a second time drops the choice.
  Tap("item_list/slot_1");
  EXPECT_EQ(unselects, 1);
  EXPECT_TRUE(Hidden("item_list/favourite"));

  Tap("item_list/slot_0");
  Filter({});
  EXPECT_TRUE(list.IsSlotSelected()) << "an untouched filter leaves the list alone";
  // Filtering by enchant 0 removes the plain case, which is the selected one, so the selection
  // goes and the menu hears of it.
  Filter({"value_0"});
  EXPECT_FALSE(list.IsSlotSelected());
  EXPECT_EQ(unselects, 2);
  EXPECT_EQ(list.SlotCount(), 1);
}

// Of 300 cases listed newest first, the one at place 99 stands in row 299 - 99 = 200, and the
// oldest in row 299.
TEST_F(ItemListTest, ALongListKeepsFewRowsAndTheyFollowTheScroll) {
  for (int i = 0; i < 300; ++i) AddCase(1);
  bagGimloCaseList& list = Open(SharedGimloCaseList(*menus));
  list.FocusTargetInfo(GeneralBagGimloCase::Get(99));
  EXPECT_EQ(selects, 1);
  EXPECT_TRUE(Shown("item_list/slot_200/selected"));

  list.Scroll().SetNormalizedPosition(0);
  Step(2);
  EXPECT_EQ(Count("item_list/selected"), 0) << "a reused row must not keep the mark";
  Tap("item_list/slot_299");
  EXPECT_EQ(list.GetSelectedInfo(), GeneralBagGimloCase::Get(0));
  // The bound is 10 + 1 + 20 = 31 rows, the centre included.
  EXPECT_LE(list.Scroll().content->ChildCount(), 31) << "ten before the centre and twenty after";

  // Shrinks the bag to one case while the list stands scrolled to its far end. The rows have to
  // come back to index 0, or the last case would be out of reach.
  GeneralBagGimloCase::ChangeAllInfo({GeneralBagGimloCase::Get(0)});
  list.UpdateListWhileOpenList();
  EXPECT_TRUE(CanTap("item_list/slot_0"));
}

TEST_F(ItemListTest, RowsFromTenBeforeTheCentreToTwentyAfterItAreShown) {
  struct Case {
    int count;
    float position;
    int centre, first, last;
  };
  // Position 1 is the top of the list and 0 the bottom. The expected centres fit count * (1 -
  // position) with halves going to the even number, kept within the list: 5 rows give 2.5 and
  // centre 2, 7 rows give 3.5 and centre 4, and 100 rows at the bottom give 99. An empty list has
  // last = -1, so a walk from first to last does nothing.
  for (const Case& c :
       {Case{100, 0.5f, 50, 40, 70}, Case{100, 1, 0, 0, 20}, Case{100, 0, 99, 89, 99},
        Case{5, 0.5f, 2, 0, 4}, Case{7, 0.5f, 4, 0, 6}, Case{0, 0.5f, 0, 0, -1}}) {
    const ListRows::Window window = ListRows::WindowAt(c.count, c.position);
    EXPECT_EQ(std::tuple(window.centre, window.first, window.last),
              std::tuple(c.centre, c.first, c.last))
        << c.count << " rows at " << c.position;
  }

  for (int i = 0; i < 100; ++i) AddCase(1 + i % 3);
  bagGimloCaseList& list = Open(SharedGimloCaseList(*menus));
  list.Scroll().SetNormalizedPosition(0.5f);
  Step(2);
  EXPECT_EQ(Count("item_list/slot_40") + Count("item_list/slot_70"), 2);
  EXPECT_EQ(Count("item_list/slot_39") + Count("item_list/slot_71"), 0);
}

TEST_F(ItemListTest, SortOrderAndFavouriteActOnTheListedOrderWhereverItIsScrolled) {
  for (int i = 0; i < 100; ++i) AddCase(1 + i % 3);
  bagGimloCaseList& list = Open(SharedGimloCaseList(*menus));
  const auto listed = [&] { return Listed(list, GeneralBagGimloCase::CaseBag()); };
  Tap("item_list/sort");
  list.Scroll().SetNormalizedPosition(0.5f);
  Step(2);
  Tap("item_list/slot_50");
  const GimloCasePtr picked = list.GetSelectedInfo();
  list.Scroll().SetNormalizedPosition(1);
  Step(2);
  Tap("item_list/favourite");
  EXPECT_TRUE(picked->Favorite()) << "the selection holds while its row is out of view";

  // A case whose cost changed while listed keeps its place: the order is only turned over.
  const std::vector<int> before = listed();
  // The front case had the highest cost. Sorting afresh in rising order would now put it on top,
  // while turning the old order over puts it last, so the next check tells the two apart.
  GeneralBagGimloCase::Get(before.front())->baseCost = 0;
  Tap("item_list/order");
  EXPECT_TRUE(std::ranges::equal(listed(), before | std::views::reverse));
  // Row 50 of 100 moves to row 99 - 50 = 49 when the order is turned over.
  EXPECT_EQ(list.GetInfo(49).get(), picked.get());

  // Three more taps lead from the cost key to the favourite key. The order is still flipped, so
  // the single favourite ends up in the last row, not the first.
  Tap("item_list/sort");
  Tap("item_list/sort");
  Tap("item_list/sort");
  EXPECT_EQ(list.GetInfo(99).get(), picked.get()) << "by favourite, flipped";
}

// The bag already holds a plain gimlo at place 0, so the added ones are at 1 to 3 and the
// unfiltered list has four rows.
TEST_F(ItemListTest, FiltersGimlosByAnyOrOnlyTheChosenEnchants) {
  AddGimlo({{0, 1}});
  AddGimlo({{0, 1}, {1, 2}});
  AddGimlo({{2, 1}});
  SaveManager::saveDataStatistics->EnchantUsedStatistics[2] = false;
  bagGimloList& list = Open(SharedGimloList(*menus));
  const auto listed = [&] { return Listed(list, GeneralBagGimlo::GimloBag()); };

  Filter({"value_2"});
  EXPECT_EQ(list.SlotCount(), 4) << "an enchant never met cannot be chosen";
  Filter({"value_0"});
  EXPECT_THAT(listed(), ElementsAre(2, 1));
  // Enchant 0 is still chosen from the call before. Place 2 carries enchant 1 as well, so "only"
  // removes it.
  Filter({"and_only"});
  EXPECT_THAT(listed(), ElementsAre(1));
  // This second tap switches enchant 0 off again and leaves "only" standing alone.
  Filter({"value_0"});
  EXPECT_THAT(listed(), ElementsAre(3, 2, 1)) << "'only' alone hides the plain gimlo";
  Filter({"reset"});
  EXPECT_EQ(list.SlotCount(), 4);
  EXPECT_EQ(Text("item_list/filter"), "Filter");
}

TEST_F(ItemListTest, FiltersHaniwaByTheStatsOfBothParts) {
  const auto partWith = [](const auto& parts, bool moveSpeed) {
    // Comparing the match with the flag lets one search find either a move speed part or a part of
    // another kind. The result is dereferenced unchecked, so the data must hold both kinds for
    // heads and bodies.
    return *std::ranges::find_if(parts.list, [=](const auto* part) {
      return (part->statsType == HaniwaDataBase::HaniwaStatsType::MoveSpeed) == moveSpeed;
    });
  };
  for (const auto [head, body] : {std::pair(true, true), {true, false}, {false, false}}) {
    GeneralBagHaniwa::Add(
        std::make_shared<HaniwaInfo>(1, partWith(HaniwaHeadDataList::Entity(), head),
                                     partWith(HaniwaBodyDataList::Entity(), body)));
  }
  bagHaniwaList& list = Open(SharedHaniwaList(*menus));
  // Place 0 has the stat in both parts, place 1 in the head alone and place 2 in neither. One part
  // is enough at first; with "only" both parts must have it.
  Filter({"stats/value_0"});
  EXPECT_THAT(Listed(list, GeneralBagHaniwa::HaniwaBag()), ElementsAre(1, 0));
  Filter({"and_only"});
  EXPECT_THAT(Listed(list, GeneralBagHaniwa::HaniwaBag()), ElementsAre(0));
  // The stat choice still applies, and the groups narrow each other: place 0 passes the stats but
  // not the enchant, so nothing is left.
  Filter({"enchants/value_0"});
  EXPECT_EQ(list.SlotCount(), 0);
  EXPECT_TRUE(Shown("item_list/empty"));
}

TEST_F(ItemListTest, ACurseHidesAnAmuletsBonusFromSortAndFilter) {
  for (const AmuletPtr& amulet :
       {SampleAmulet(Bonus::None), SampleAmulet(Bonus::Enchant, AmuletInfo::CurseState::Curse),
        SampleAmulet(Bonus::Enchant), SampleAmulet(Bonus::Totem)}) {
    amulet->effectTileBonusIndex = 0;
    GeneralBagAmulet::Add(amulet);
  }
  bagAmuletList& list = Open(SharedAmuletList(*menus));
  const auto listed = [&] { return Listed(list, GeneralBagAmulet::BagList()); };
  for (int i = 0; i < 3; ++i) Tap("item_list/sort");
  EXPECT_THAT(listed(), ElementsAre(3, 2, 1, 0));

  // Places 1 and 2 carry the same bonus, but the cursed one at place 1 is not found under it. It
  // turns up under value_1 instead.
  Filter({"effects/value_2"});
  EXPECT_THAT(listed(), ElementsAre(2));
  // The "all" button clears value_2 first; otherwise place 2 would still be listed beside place 1.
  Filter({"effects/all", "effects/value_1"});
  EXPECT_THAT(listed(), ElementsAre(1));
}

}  // namespace
}  // namespace game
