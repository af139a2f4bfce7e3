/*
 * Follows the buildings that replace or switch the ground, and the grave that gives ghosts for an
 * ad. Each test puts records, ranks or counters into the save, enters a building, confirms with a
 * long press and then reads the bag and the save. ChangeGround carries out the confirmation for
 * both makers, and the player has to enter a building again after each change. Two tests also
 * check that something does not happen, after a wait long enough for it to show.
 */
#include <gtest/gtest.h>

#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_test.hpp"
#include "support/game/shop_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using GroundMakerTest = GameTest;

TEST_F(GroundMakerTest, ANewGroundPaysForTheDepthOfTheOldOne) {
  StartWithAllShops(*this, [] {
    // Heights are negative, so this is a record depth of 300. It earns the box, the hammer and the
    // orb counted below, while the two warp machines return to the bag.
    SaveManager::saveDataGroundOther->currentCaveReachRecord = -300;
    SaveManager::saveDataGroundOther->warpMachinePosList = {{1, -200}, {2, -250}};
  });
  // A copy, taken before the ground is replaced, so the comparison at the end is with the old
  // cells.
  const auto oldCells = SaveManager::saveDataGroundBlock->blocksInfo.array;
  // The second ground is given up undug, and earns nothing.
  for (int round = 0; round < 2; ++round) {
    EnterBuilding(sites::kGroundMaker);
    ChangeGround(*this, "ground_maker/create");
    EXPECT_EQ(GeneralBagTreasureBox::GetBoxCount(), 1);
    EXPECT_EQ(GeneralBagResmithHammer::GetCount(), 1);
    EXPECT_EQ(GeneralBagEndOrb::GetCount(), 1);
    EXPECT_EQ(GeneralBagWarpMachine::GetCount(), 2);
    // The same counts must hold in both rounds: 1, 1, 1 and 2. The second ground has no such depth
    // to pay for, and its lower record must not replace the stored -300.
    EXPECT_EQ(SaveManager::saveDataGeneral->maxRecreateHeight, -300);
  }
  EXPECT_TRUE(SaveManager::saveDataGroundBlock->blocksInfo.array != oldCells);
  EXPECT_TRUE(SaveManager::saveDataGeneral->showRepeatClearInfo);
}

TEST_F(GroundMakerTest, TravelsToTheRuinRemakesItAtAHigherRankAndComesBack) {
  StartWithAllShops(*this, [] {
    // A cleared rank opens the one above it, so clearing rank 1 lets the up button reach rank 2.
    SaveManager::saveDataGroundOtherRuin->clearRuinRank = 1;
    SaveManager::saveDataGroundOtherRuin->adGhostCount = 0;
    SaveManager::saveDataGroundOtherRuin->curseEXP = 30;
    GeneralBagGhost::Add(GhostRank::One);
  });
  EnterBuilding(sites::kGroundMakerRuin);
  ChangeGround(*this, "ruin_maker/move");
  ASSERT_EQ(StageManager::ActiveStageMode(), StageMode::Ruin);

  EnterBuilding(sites::kGroundMakerRuin);
  Tap("ruin_maker/up");
  ChangeGround(*this, "ruin_maker/create");
  EXPECT_EQ(SaveManager::saveDataGroundOtherRuin->ruinRank, 2);
  // A new ruin raises this counter from 0 to 1, uses up the curse experience of 30 and removes the
  // ghost from the bag.
  EXPECT_EQ(SaveManager::saveDataGroundOtherRuin->adGhostCount, 1);
  EXPECT_EQ(GeneralBagCurse::CurseEXP(), 0);
  EXPECT_FALSE(GeneralBagGhost::HaveGhost());

  EnterBuilding(sites::kGroundMaker);
  ChangeGround(*this, "ground_maker/move");
  EXPECT_EQ(StageManager::ActiveStageMode(), StageMode::Normal);
}

TEST_F(GroundMakerTest, TheLessonOnHighRanksWaitsForRankSix) {
  constexpr TutorialName kLesson = TutorialName::HighRuinRank;
  StartWithAllShops(*this, [] {
    SaveManager::saveDataGroundOtherRuin->clearRuinRank = 4;
    TutorialManager::TutorialPlayed(kLesson) = false;
  });
  EnterBuilding(sites::kGroundMakerRuin);
  ChangeGround(*this, "ruin_maker/move");
  EnterBuilding(sites::kGroundMakerRuin);
  // Gives the lesson time to start, so that the check does not pass just by coming too early.
  Wait(1.5f);
  EXPECT_FALSE(TutorialManager::TutorialPlayed(kLesson)) << "rank 5 at most";
  DismissNotices();
  LeaveBuilding();
  // Clearing rank 5 makes rank 6 available. The menu is closed at this point, and the next entry
  // picks the change up.
  SaveManager::saveDataGroundOtherRuin->clearRuinRank = 5;
  EnterBuilding(sites::kGroundMakerRuin);
  WaitUntil([] { return TutorialManager::TutorialPlayed(kLesson); });
}

TEST_F(GroundMakerTest, TheGraveGivesItsGhostsOnceAndOnlyForAWholeAd) {
  StartPastTutorials();
  Wait(1);
  EnterBuilding(sites::kBigGrave);
  Hold("big_grave/watch", 1.2f);
  Tap("ad/skip");
  // The wait would catch a reward that arrives late after the skip. A skipped ad does not use up
  // the offer either, since the button works again below.
  Wait(3);
  EXPECT_FALSE(GeneralBagGhost::HaveGhost());

  EnterBuilding(sites::kBigGrave);
  Hold("big_grave/watch", 1.2f);
  WaitUntil([] { return GeneralBagGhost::GetSum() == 3; });
  DismissNotices();
  EnterBuilding(sites::kBigGrave);
  EXPECT_TRUE(Hidden("big_grave/watch"));
  EXPECT_TRUE(Shown("big_grave/used_up"));
}

}  // namespace
}  // namespace game
