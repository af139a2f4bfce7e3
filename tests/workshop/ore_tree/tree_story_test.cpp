/*
 * Plays the ore tree in a running game through scripted walks, taps, drags and holds, and checks
 * what they leave in the save data, on the screen and in the counts of played sounds. The save
 * data is global, so a test edits it in the callback of its start, or through `LevelOf` and
 * `Stock` once the game runs. The steps of a test build on one another: the ores placed, the
 * levels bought and the menus left open by one step are what the next one starts from.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/buildings/building_sites.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ore_tree_steps.hpp"
#include "support/game/smith_steps.hpp"
#include "support/table_edits.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/devote/devote_ore_menu.hpp"
#include "workshop/ore_tree/unlock/depth_reward_to_ore_tree.hpp"

namespace game {
namespace {

using testing::UnorderedElementsAre;

constexpr int kCopper = 1;
constexpr int kAmber = 2;
constexpr int kTin = 3;
constexpr int kIron = 5;
// Walking to this column, one to the right of the site's own, is what makes the tree appear.
constexpr int kSpot = sites::kOreTree.column + 1;

// Returns a reference into the save, so a test can set a level as well as read it. An ore beyond
// the end of the list throws.
int& LevelOf(int ore) { return SaveManager::saveDataGeneral->oreBlessLvs.at(ore); }
void Stock(int ore, int count) { GeneralBagOre::AddOre(OreDataList::Get(ore), count); }

class OreTree : public GameTest {
 protected:
  // The unlock flag is set before the test's own edits, so those may still change it. `editSaves`
  // is copied into the callback, and may be empty.
  void StartWithTree(const Action& editSaves = {}) {
    StartPastTutorials([editSaves] {
      SaveManager::saveDataGeneral->oreTreeUnlocked = true;
      if (editSaves) editSaves();
    });
  }

  bool Usable(const Aim& button) { return Find<CustomButton>(button).Interactable(); }

  void GoBack() {
    DismissNotices();
    TapWhenReady("menus/back");
  }
};

TEST_F(OreTree, SproutsTakesOresAndBlessesTheDigger) {
  StartPastTutorials([] {
    EarnOreTree();
    using enum TutorialName;
    // These tutorials are set back to unplayed, so this story meets them as a new player would,
    // and the other tests do not.
    for (TutorialName name : {OreTreeFirstIntro, OreTreeSelectCase, OreTreeSetOre, OreTreeFullSet,
                              OreTreeDevoteOre, OreTreeGetNewCase}) {
      TutorialManager::TutorialPlayed(name) = false;
    }
  });
  EquipGimlo(10, 1, {Enchant("MoveSpeedUp")});
  playerEquipInfo::Entity().SetEquip(false);
  // Taken with the enchant worn and before the tree is there, so the later checks can expect
  // exactly this value, or this value plus the blessing.
  const auto plainSpeed = playerEquipInfo::Current().SpeedMove;

  WalkToColumn(kSpot);
  EXPECT_FALSE(CanTap("board/items")) << "Nothing may warp the player out of the scene";
  WaitUntil([&] { return Find("ore_tree_building").IsActive(); });
  EXPECT_FALSE(Find("depth_reward_building").IsActive());
  // Asserted rather than expected, because the next line reads through the case that is equipped.
  ASSERT_EQ(GeneralBagOreTreeCase::GetContentsSum(), 1);
  EXPECT_EQ(OreTreeCaseSetInfo::GetEquippedCase()->OpenedGridCount(), 10);

  // Without another step, the enter button leads to the tree and not to the sign that was there.
  WaitUntil([&] { return CanTap("board/items"); });
  TapWhenReady("arrows/enter");
  WaitUntilShown("ore_tree/hub");
  DismissNotices();
  // Both buttons are dead at first. The same two are tapped further down, once ores are stocked
  // and a second case is filled.
  EXPECT_FALSE(Usable("ore_tree/open_devote"));
  EXPECT_FALSE(Usable("ore_tree/open_select_bless"));

  // Both corners are included: x from 1 to 3 and y from 2 to 3 gives six open cells, and the two
  // ores placed below complete the set.
  const OreTreeCasePtr small = AddTreeCase({1, 2}, {3, 3});
  OpenNewestTreeCase(*this);
  PlaceOre(*this, kIron, {2, 2});
  PlaceOre(*this, kAmber, {3, 2});
  EXPECT_TRUE(small->IsFullSetted());
  EXPECT_TRUE(Shown("place_ores/full_set"));
  EXPECT_EQ(Audio::PlayCount("effects/case_full_set"), 1);
  DismissNotices();
  Tap("place_ores/back");
  GoBack();

  // A level costs ten ores here, so 59 pay for five levels and leave 9.
  Stock(kAmber, 59);
  TapWhenReady("ore_tree/open_devote");
  DismissNotices();
  Tap("devote/list/ore_2");
  // A single hold buys all five levels. The sounds do not count levels: the devoting one plays
  // four times and the level-up one once.
  Hold("devote/decide", 4);
  EXPECT_EQ(LevelOf(kAmber), 5);
  EXPECT_EQ(GeneralBagOre::GetOreCount(kAmber), 9);
  EXPECT_EQ(Audio::PlayCount("effects/devote"), 4);
  EXPECT_EQ(Audio::PlayCount("effects/level_up"), 1);
  LeaveBuilding();
  DismissNotices();
  EXPECT_EQ(playerEquipInfo::Current().SpeedMove, plainSpeed) << "That case is not equipped";

  EnterBuilding(sites::kOreTree);
  Tap("ore_tree/open_select_bless");
  // The list has two cases. `slot_1` cannot be decided on, while `slot_0` is the one filled above,
  // as its second page, the blessing of amber, shows.
  TapWhenReady("item_list/slot_1");
  EXPECT_FALSE(Usable("select_bless/decide"));
  Tap("item_list/slot_0");
  Tap("select_bless/detail/next");
  EXPECT_TRUE(ShowsText("Blessing of Amber  Lv 5"));
  Tap("select_bless/decide");
  EXPECT_TRUE(Shown("hub/full_set"));
  LeaveBuilding();
  const float blessing = OreBlessDataList::Get(kAmber)->GetValue(5, true);
  // The two variants of the value must differ, or the speed check below could not tell which of
  // them was applied.
  ASSERT_GT(blessing, OreBlessDataList::Get(kAmber)->GetValue(5, false));
  EXPECT_EQ(playerEquipInfo::Current().SpeedMove, plainSpeed + blessing);

  // The unlocked tree and the chosen case have to come back from the saved files, and the blessing
  // has to be applied again without opening a menu.
  Restart();
  EXPECT_TRUE(Find("ore_tree_building").IsActive());
  EXPECT_FALSE(Find("depth_reward_building").IsActive());
  EXPECT_EQ(playerEquipInfo::Current().SpeedMove, plainSpeed + blessing);
}

TEST_F(OreTree, ComesOnlyToAPlayerWhoHasEarnedItAndWalksUpToIt) {
  StartPastTutorials(EarnOreTree);
  // Each count is lowered by one and put back, so the other two are met while one falls short.
  // This works only while `EarnOreTree` leaves each of them at its exact minimum; a larger count
  // would still pass with one less.
  for (int* count : {&SaveManager::saveDataGroundOtherRuin->clearRuinRank,
                     &SaveManager::saveDataRuin->totemCounts.front(),
                     &SaveManager::saveDataStatistics->GetOre.back()}) {
    --*count;
    EXPECT_FALSE(HasEarnedOreTree());
    ++*count;
  }
  // The warp and the step up stay in the spot's own column and the step right leaves it, and none
  // of them may unlock the tree. Walking back into the column from the side does.
  WarpTo({kSpot, -1});
  Go(Direction::Up, 1);
  Go(Direction::Right, 1);
  EXPECT_FALSE(SaveManager::saveDataGeneral->oreTreeUnlocked);
  Go(Direction::Left, 1);
  EXPECT_TRUE(SaveManager::saveDataGeneral->oreTreeUnlocked);
}

TEST_F(OreTree, ShapesAreMirroredRefusedAndTakenOutAgain) {
  StartWithTree();
  const OreTreeCasePtr only = AddTreeCase({1, 2}, {3, 3});
  EnterBuilding(sites::kOreTree);
  Tap("ore_tree/open_select_bless");
  TapWhenReady("item_list/slot_0");
  EXPECT_EQ(Find<ScrollView>("item_list").NormalizedPosition(), 1);
  EXPECT_TRUE(Shown("select_bless/no_target"));
  GoBack();

  OpenNewestTreeCase(*this);
  PlaceOre(*this, kIron, {4, 2});
  EXPECT_FALSE(only->HaveAnyOre()) << "Two of its cells are closed";
  PlaceOre(*this, kTin, {2, 2}, true);
  // The place is stored as the low corner of the shape's square and not as the cell that it was
  // dropped on, so a drop on {2, 2} is kept as {1, 1}.
  const std::vector<OreTreeCaseInfo::SetOreStats> mirroredTin{{{1, 1}, kTin, true}};
  EXPECT_EQ(only->settedOreStatsList, mirroredTin);

  // Tin is in the case already, so dragging it from the bag again must not even lift it. The count
  // of the lifting sound shows that, whatever the cell it is dropped on would have allowed.
  const int lifts = Audio::PlayCount("effects/case_get_ore");
  Drag("place_ores/bag/ore_3", "place_ores/cell_0_5");
  EXPECT_EQ(Audio::PlayCount("effects/case_get_ore"), lifts) << "A kind goes in only once";

  // Cell {3, 3} is covered by the mirrored tin. Dropping the piece on the blessings, off the
  // board, takes it out and clears the mark on its slot in the bag.
  Drag("place_ores/cell_3_3", "place_ores/blessings");
  EXPECT_FALSE(only->HaveAnyOre());
  EXPECT_TRUE(Hidden("place_ores/bag/ore_3/in_case"));

  Tap("place_ores/open_shapes");
  TapWhenReady("shape_list/mirror_shapes");
  ScrollTo("shape_list/shape_30");
  Tap("shape_list/shape_30");
  WaitUntilGone("shape_list");
  EXPECT_TRUE(Shown("place_ores/bag/ore_30"));
  Wait(0.1f);
  // No mirroring is asked for in this call. It comes from the switch in the shape list, and must
  // give the same stored placement as the mirrored drop above.
  PlaceOre(*this, kTin, {2, 2});
  EXPECT_EQ(only->settedOreStatsList, mirroredTin);

  GoBack();
  GoBack();
  TapWhenReady("ore_tree/open_select_bless");
  TapWhenReady("item_list/slot_0");
  EXPECT_TRUE(Shown("select_bless/detail"));
  EXPECT_TRUE(Hidden("select_bless/detail/next")) << "one kind of ore, nothing to turn to";
}

TEST_F(OreTree, ShapesOfOtherSidesAreCarriedLaidAndDrawnByTheirOwnSquare) {
  // Squares of two, four and two cells a side, the last one with no cell filled. The edit is made
  // before the game starts.
  UseEditedTable<OreDataList>({{"Copper", "shapeInfo", R"(["##", "#."])"},
                               {"Tin", "shapeInfo", R"(["#...", "####", "....", "...."])"},
                               {"Iron", "shapeInfo", R"(["..", ".."])"}});
  StartWithTree();
  const OreTreeCasePtr open = AddTreeCase({0, 0}, {5, 5});
  EnterBuilding(sites::kOreTree);
  OpenNewestTreeCase(*this);
  PlaceOre(*this, kCopper, {2, 2});
  // Holds tin over the board to measure the piece in the hand, four cells of 123 wide, then lets
  // go over the bag so that nothing is laid.
  Press("place_ores/bag/ore_3");
  MoveFinger("place_ores/cell_3_3");
  EXPECT_EQ(Find("place_ores/hand/piece").Size(), Vec2(4 * 123));
  MoveFinger("place_ores/bag");
  Release();
  PlaceOre(*this, kTin, {3, 4}, true);

  using Laid = OreTreeCaseInfo::SetOreStats;
  // The low corner is the dropped cell less half the side, rounded down: copper of side 2 goes
  // from {2, 2} to {1, 1}, and tin of side 4 from {3, 4} to {1, 2}.
  ASSERT_EQ(open->settedOreStatsList,
            (std::vector<Laid>{{{1, 1}, kCopper, false}, {{1, 2}, kTin, true}}));
  EXPECT_THAT(open->settedOreStatsList[0].CoveredCells(),
              UnorderedElementsAre(Cell(1, 1), Cell(1, 2), Cell(2, 2)));
  // The first text row is the highest one. Tin's square spans x 1 to 4 and y 2 to 5, so its top
  // row "#..." would fill {1, 5}, and mirrored it fills {4, 5}. The full row below it is y 4
  // either way.
  EXPECT_THAT(open->settedOreStatsList[1].CoveredCells(),
              UnorderedElementsAre(Cell(4, 5), Cell(4, 4), Cell(3, 4), Cell(2, 4), Cell(1, 4)));
  const std::vector<Node*> pieces = Find("place_ores/board/ores").Children();
  ASSERT_EQ(pieces.size(), 2);
  // A square of even side has no middle cell, so its centre is taken halfway between two opposite
  // corner cells.
  const auto between = [&](Cell low, Cell high) {
    const auto centre = [&](Cell cell) {
      return Find(fmt::format("place_ores/cell_{}_{}", cell.x, cell.y)).Position();
    };
    return (centre(low) + centre(high)) / 2.f;
  };
  EXPECT_EQ(pieces[0]->Size(), Vec2(2 * 123));
  EXPECT_EQ(pieces[0]->Position(), between({1, 1}, {2, 2}));
  EXPECT_EQ(pieces[1]->Size(), Vec2(4 * 123));
  EXPECT_EQ(pieces[1]->Position(), between({1, 2}, {4, 5}));
  // The mirrored piece is drawn by a half turn about the vertical axis, which leaves its size and
  // position as they are.
  EXPECT_EQ(pieces[1]->Turn(), Vec2(0, 180));

  // Each drag starts on a cell that the piece covers, {1, 4} for tin and {2, 2} for copper. The
  // board has to be empty before iron is tried, or the last check would prove nothing.
  Drag("place_ores/cell_1_4", "place_ores/blessings");
  Drag("place_ores/cell_2_2", "place_ores/blessings");
  PlaceOre(*this, kIron, {3, 3});
  EXPECT_FALSE(open->HaveAnyOre()) << "A shape of no cell could never be taken out again";
}

TEST_F(OreTree, DevotingAllGoesOnUntilNothingCanBePaidFor) {
  StartWithTree([] { LevelOf(kIron) = 100; });
  // At ten ores a level, copper gains one, amber two with 5 left over, and tin none. Iron starts
  // at level 100, where 1500 ores pay for just three levels.
  Stock(kCopper, 10);
  Stock(kAmber, 25);
  Stock(kTin, 9);
  Stock(kIron, 1500);
  EnterBuilding(sites::kOreTree);
  Tap("ore_tree/open_devote");
  Tap("devote/list/ore_5");
  EXPECT_EQ(Text("devote/detail/interval"), "---");
  EXPECT_EQ(Text("devote/open_all"), "All (3)");

  Tap("devote/open_all");
  Wait(0.5f);
  Hold("devote_all/decide_all", 3);
  // The sum over the ores: 1 + 2 + 0 + 3.
  EXPECT_EQ(Text("devote_all/gained"), "+6");
  EXPECT_EQ(std::tuple(LevelOf(kCopper), LevelOf(kAmber), LevelOf(kTin), LevelOf(kIron)),
            std::tuple(1, 2, 0, 103));
  Tap("devote_all/close");
  EXPECT_FALSE(Usable("devote/decide"));

  // The tree's level is the sum of its ores' levels, 1 + 2 + 0 + 103 = 106 here. Setting tin to 34
  // makes it 140, which is enough for the third stage.
  EXPECT_TRUE(Find("ore_tree_building/stage_2").IsActive());
  LevelOf(kTin) = 34;
  GoBack();
  EXPECT_EQ(Text("hub/level"), "Tree Level 140");
  EXPECT_TRUE(Find("ore_tree_building/stage_3").IsActive());
}

TEST_F(OreTree, EveryBlessingsTextsFitInBothLanguages) {
  // Level 99 is set for every ore, so the texts are measured with two-digit levels in them.
  StartWithTree([] {
    std::vector<bool>& used = SaveManager::saveDataStatistics->EnchantUsedStatistics;
    used.assign(used.size(), true);
    std::ranges::fill(SaveManager::saveDataRuin->totemCounts, 1);
    std::ranges::fill(SaveManager::saveDataGeneral->oreBlessLvs, 99);
  });
  // Checks every label below the given node. A failure names the label's path and its text, since
  // one call covers many of them.
  const auto expectFit = [&](const char* screen) {
    std::vector<Label*> labels;
    Find(screen).CollectBelow(labels);
    for (const Label* label : labels)
      EXPECT_FALSE(label->Overflows()) << label->GetNode().Path() << ": " << label->PlainText();
  };
  AddTreeCase({1, 1}, {4, 4});
  EnterBuilding(sites::kOreTree);
  Tap("ore_tree/open_devote");
  for (Locale locale : Locale::Available()) {
    // The language changes while the menu is open, so the labels already on the screen have to be
    // laid out anew.
    SetLanguage(locale);
    expectFit("devote/list");
    for (const OreData* ore : OreDataList::Entity().Real()) {
      // Calls the slot's handler directly, so an ore further down the list needs no scrolling.
      Find<devoteOreMenu>("ore_tree/devote").OnClickSlot(ore->DataID);
      expectFit("devote/detail");
    }
  }
  GoBack();
  OpenNewestTreeCase(*this);
  for (Locale locale : Locale::Available()) {
    SetLanguage(locale);
    expectFit("set_ore/place_ores/bag");
  }
}

TEST_F(OreTree, TheFallFromTheSkyGoesThroughItsCrown) {
  // Three rows are wide enough to rustle; the fourth has only just appeared.
  StartWithTree([] {
    LevelOf(kCopper) = 1600;
    SaveManager::saveDataGeneral->alreadyShowEnding = true;
  });
  StepOntoLastRow(*this);
  WaitForLanding(*this);
  int rustles = 0;
  // A rustle may play any of the three clips, so their counts are added up.
  for (const char* clip : {"effects/leaf_0", "effects/leaf_1", "effects/leaf_2"}) {
    rustles += Audio::PlayCount(clip);
  }
  EXPECT_EQ(rustles, 3);
}

}  // namespace
}  // namespace game
