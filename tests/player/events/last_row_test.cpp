/*
 * Plays the arrival at the bottom row: the seal that opens, the ending or race result, and the
 * fall that brings the player back to the surface. Tests prepare the save inside
 * StartPastTutorials, step onto the last row, wait for a window where one is due, close it and
 * wait for the landing. The flag alreadyShowEnding picks the path, as a first arrival shows the
 * ending and later ones go to the race result or straight into the fall. The last test checks what
 * the race counts on its way.
 */
#include "core/data/ore/ore_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/frame.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/scenery/stage_deco_manager.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/events/ending/game_clear_window.hpp"
#include "player/events/fall/sky_fall_ore_tree.hpp"
#include "player/events/repeat/record_repeat_challenge.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

SaveDataGeneral& Save() { return *SaveManager::saveDataGeneral; }

// Both shares lie exactly on a half: 3 of 8 is 37.5 and goes up to the even 38, while 1 of 8 is
// 12.5 and goes down to 12.
TEST(Ending, ThePercentOfEnchantsRoundsHalfToEven) {
  EXPECT_EQ(UsedPercent({true, true, true, false, false, false, false, false}), 38);
  EXPECT_EQ(UsedPercent({true, false, false, false, false, false, false, false}), 12);
}

using LastRowTest = GameTest;

TEST_F(LastRowTest, OnlyTheMiddleOfTheLastSealOpensAsOne) {
  StartPastTutorials([] { EquipGimlo(999'999, 1); });
  // A cell counts as open when no block is left in it. The scan covers one column more on either
  // side than the test opens or expects to open on the right.
  const auto openCells = [] {
    std::vector<int> open;
    for (int x = -4; x <= 4; ++x) {
      if (!GroundBlocks::BlockAt({x, -998})) open.push_back(x);
    }
    return open;
  };
  WarpTo({3, -997});
  DigDown(1);
  EXPECT_EQ(openCells(), std::vector{3});
  // Moving from column 3 to 2 enters the middle, where -2 to 2 open together. Column 3 was dug
  // singly before.
  Go(Direction::Left, 1);
  EXPECT_EQ(openCells(), (std::vector{-2, -1, 0, 1, 2, 3}));
}

TEST_F(LastRowTest, TheFirstArrivalPlaysTheEndingDropsTheRaceAndBanksTheHaul) {
  StartPastTutorials([] { SaveManager::saveDataStatistics->CreatedGimloCount = 164; });
  recordRepeatChallenge::Entity().ActivateRecord();
  StepOntoLastRow(*this);
  // Picked up after the arrival, so the count of 1 at the end shows that the bag is banked on the
  // way back.
  groundBagUI::Entity().GetOre(OreDataList::Get(1));
  EXPECT_FALSE(recordRepeatChallenge::ActiveRecording());
  EXPECT_TRUE(Hidden("arrows/down"));

  WaitUntil([this] { return CanTap("ending/close"); }, 30);
  EXPECT_EQ(Text("record/gimlos/value"), "164");
  // Arriving and watching are not enough to set the flag; it is set between here and the landing.
  EXPECT_FALSE(Save().alreadyShowEnding);
  Wait(0.5f);
  Tap("ending/close");
  WaitForLanding(*this);
  EXPECT_EQ(PlayerCell(), Cell(0, 0));
  EXPECT_TRUE(Save().alreadyShowEnding);
  EXPECT_EQ(GeneralBagOre::GetOreCount(1), 1);
  // The fall must leave no trace: the model stands upright and the high sky has the ground's
  // colour again. The tap on the board then shows that the controls work.
  EXPECT_EQ(Find("player/model").Rotation(), 0);
  EXPECT_EQ(Find<StageDecoManager>("scenery").highSkySRenderer->GetColor(),
            CurrentGroundInfo().skyColor);
  WalkToColumn(1);
  TapWhenReady("board/items");
}

TEST_F(LastRowTest, APlainFallShowsNoWindowAndRustlesEachWideLeafOnce) {
  StartPastTutorials([] { Save().alreadyShowEnding = true; });
  auto& tree = SkyFallOreTreeAnimManager::Entity();
  tree.copyBaseOb = Find("world").AddChild("sample_tree");
  // With a single sound to choose from, the rustles are counted under one name.
  tree.leafSounds.resize(1);
  tree.buildCopy = [](Node& copy) {
    std::vector<Ref<SpriteRenderer>> leaves;
    // The widths straddle the limit: 4.9 stays silent, while 5 and 8 rustle, which makes the
    // expected count 2.
    for (const float width : {4.9f, 5.f, 8.f}) {
      Node& leaf = copy.AddChild().SetPosition({0, width});
      leaves.emplace_back(leaf.Add<SpriteRenderer>(Sprite::White()).SetSize({width, 2}));
    }
    return leaves;
  };
  StepOntoLastRow(*this);
  const double start = Clock::Now();
  WaitForLanding(*this);
  EXPECT_NEAR(Clock::Now() - start, 8.4, 0.3);
  EXPECT_EQ(Audio::PlayCount("effects/leaf_0"), 2);
  Step();
  EXPECT_EQ(tree.GetNode().Find("ore_tree_copy"), nullptr);
}

TEST_F(LastRowTest, ARaceShowsItsResultAndOnlyAFasterOneIsANewRecord) {
  StartPastTutorials([] { Save().alreadyShowEnding = true; });
  for (const int race : {1, 2}) {
    recordRepeatChallenge::Entity().ActivateRecord();
    StepOntoLastRow(*this);
    // Set after the arrival, to replace what the race itself measured. 6005 hundredths are 60.05
    // seconds, shown as 1:00.05. Both races get the same time, so the second equals the best and
    // is no new record.
    Save().repeatClear_reachTime = NormalReachTime(6005);
    Save().repearClear_getChestsCount = {race, 0, 0};
    WaitUntil([this] { return CanTap("race_result/close"); }, 40);
    Wait(0.5f);
    EXPECT_EQ(Text("race_result/window/time/value"), "1:00.05");
    EXPECT_EQ(Text("race_result/window/boxes/rank[0]/count"), "×" + std::to_string(race));
    EXPECT_EQ(Shown("new_record"), race == 1);
    EXPECT_EQ(Save().bestReachTime.Count(), 6005);
    Tap("race_result/close");
    WaitForLanding(*this);
  }
}

TEST_F(LastRowTest, TheRaceCountsOnlyTimeSpentDiggingAndBoxesFoundDuringIt) {
  StartPastTutorials([] { Save().repeatClear_getOreCount = 40; });
  const auto drop = [] {
    DropItemCreator::DropOre({0, 0}, OreDataList::Get(1));
    DropItemCreator::DropBox({0, 0}, BoxRank::Gold);
  };
  drop();
  EXPECT_EQ(Save().repearClear_getChestsCount[2], 0);
  recordRepeatChallenge::Entity().ActivateRecord();
  drop();
  EXPECT_EQ(Save().repearClear_getChestsCount[2], 1);
  // Ores count with or without a race, so the 40 grows by one for each of the two drops. The gold
  // box, at index 2, counted only in the second.
  EXPECT_EQ(Save().repeatClear_getOreCountNormal, 42);

  // Returns the growth in hundredths of a second, so one second of digging reads as about 100.
  const auto counted = [](const Action& during) {
    const int before = Save().repeatClear_reachTime.Count();
    during();
    return Save().repeatClear_reachTime.Count() - before;
  };
  EXPECT_EQ(counted([this] { Wait(0.5f); }), 0);
  WarpTo({0, -1});
  EXPECT_NEAR(counted([this] { Wait(1); }), 100, 4);
  EXPECT_NEAR(counted([] { RunFrame(1.5f); }), 150, 1) << "a hitch in the ground is part of it";
  // Three days pass in one frame while paused, and three more in the first frame after resuming.
  // Neither may reach the race time, unlike the hitch of 1.5 seconds above.
  EXPECT_EQ(counted([this] {
              Host().SetPaused(true);
              RunFrame(3 * 24 * 3600);
              Host().SetPaused(false);
              RunFrame(3 * 24 * 3600);
            }),
            0)
      << "a night asleep is not";
  EXPECT_NEAR(counted([this] { Wait(1); }), 100, 4);
  Clock::SetTimeScale(0);
  EXPECT_EQ(counted([this] { Wait(0.5f); }), 0);
}

}  // namespace
}  // namespace game
