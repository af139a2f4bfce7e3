/*
 * Covers warping home: the pure rules for machine order, distance text and ad counting first, then
 * the whole game with a machine set up and its button held. A warp banks the run's bag, moves the
 * player to the street and adds to a saved counter that decides when an ad is due. The tests read
 * that counter and the banked ore to prove that no path through an ad, a restart or the pause
 * board loses or doubles a haul.
 */
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/time/clock.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/stats/player_equip_info.hpp"
#include "player/warp/ground_warp_ui.hpp"
#include "player/warp/warp_machine_creator.hpp"
#include "player/warp/warp_rules.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using Mode = groundWarpUI::Mode;

TEST(WarpRules, MachinesStayOrderedAndTheNearestIsPointedOut) {
  std::vector<Cell> machines;
  EXPECT_EQ(NearestMachineText(machines, -5), "");
  // Ordered from the shallowest down; of two in the same row, the one inserted later comes second.
  for (Cell cell : {Cell{0, -10}, {0, -30}, {0, -20}, {4, -20}}) InsertByDepth(machines, cell);
  EXPECT_EQ(machines, (std::vector<Cell>{{0, -10}, {0, -20}, {4, -20}, {0, -30}}));

  // Row -15 is 5 away from both -10 and -20, and the upper machine wins the tie. Row -42 is past
  // the last one, so it points 12 up to -30.
  const std::pair<int, const char*> cases[] = {{-1, "↓9"}, {-15, "↑5"}, {-20, "↑↓0"}, {-42, "↑12"}};
  for (const auto& [row, text] : cases) EXPECT_EQ(NearestMachineText(machines, row), text);
}

TEST(WarpRules, TheLastStretchIsFreeOfAdsUntilTheEnding) {
  // Either of the two depths at -960 or below stops the counting, until the last argument says
  // that the ending has been seen.
  EXPECT_TRUE(CountsTowardAd(-959, 0, false));
  EXPECT_FALSE(CountsTowardAd(-960, 0, false));
  EXPECT_FALSE(CountsTowardAd(0, -960, false));
  EXPECT_TRUE(CountsTowardAd(-990, 0, true));
}

class WarpTest : public GameTest {
 protected:
  static constexpr Cell kMachine{0, -2};
  static constexpr Cell kHome{sites::kWarp.column, 0};
  static constexpr int kOre = 7;

  // The edits run on the save data before the game starts from it, so the scene is built with the
  // machine already standing. The extra edits come last and may be left out.
  void StartWithMachine(const Action& editSaves = {}) {
    StartPastTutorials([&] {
      SaveManager::saveDataGroundOther->warpMachinePosList = {kMachine};
      if (editSaves) editSaves();
    });
  }
  void BringOreToMachine() {
    WarpTo(kMachine);
    groundBagUI::Entity().GetOre(OreDataList::Get(kOre));
    TapWhenReady("warp/button");
  }
  // Arriving is not enough: the arrows become usable only later, and a step taken before that
  // would be lost.
  void WaitUntilHome() {
    WaitUntil([] { return PlayerCell() == kHome; });
    WaitUntil([this] { return CanTap("arrows/down"); });
  }
  Mode ButtonMode() { return Find<groundWarpUI>("widgets/warp").mode; }
  int MachinesShown() { return Find("warp_machines").ChildCount(); }
  // Goes through the save pointer at each call, so it reads the data in force after a restart as
  // well.
  static int& WarpCount() { return SaveManager::saveDataGeneral->WarpCountForAd; }
};

TEST_F(WarpTest, AMachineIsPutWarpsHomeWithTheHaulAndIsThereAfterARestart) {
  StartPastTutorials();
  WarpTo(kMachine);
  Wait(0.5f);
  EXPECT_TRUE(Hidden("warp/button"));
  WarpTo({0, 0});
  GeneralBagWarpMachine::AddMachine(1);
  BringOreToMachine();

  // Putting a machine down takes a longer hold than warping: 1.8 s is too short and 2.1 s enough,
  // while 1.1 s already warps.
  Hold("warp/button", 1.8f);
  EXPECT_EQ(Text("warp/button/count"), "×1");
  Hold("warp/button", 2.1f);
  EXPECT_EQ(Text("warp/button/count"), "×0");
  WarpTo({0, -5});
  // The only machine is used up, so this hold puts nothing down, and the text points from row -5
  // up to row -2.
  Hold("warp/button", 2.1f);
  EXPECT_EQ(Text("warp/distance"), "↑3");
  EXPECT_EQ(MachinesShown(), 1);
  // With the bag empty, the button says that the warp is back at the machine.
  EXPECT_TRUE(Shown("warp/button/away"));
  EXPECT_TRUE(Hidden("warp/button/none"));

  WarpTo(kMachine);
  Hold("warp/button", 1.1f);
  WaitUntilHome();
  EXPECT_EQ(GeneralBagOre::GetOreCount(kOre), 1);
  Restart();
  EXPECT_EQ(GeneralBagOre::GetOreCount(kOre), 1);
  EXPECT_EQ(MachinesShown(), 1);
}

TEST_F(WarpTest, TheHaulIsKeptOnceWhetherTheGameDiesInTheAdOrAfterIt) {
  StartWithMachine();
  int banked = 0;
  for (const bool diesInAd : {true, false}) {
    // One short of the limit, so the next warp is the one that shows the ad.
    WarpCount() = warpMachineCreator::ShowAdWarpCount - 1;
    Wait(1);
    BringOreToMachine();
    Hold("warp/button", 1.1f);
    WaitUntilShown("services/ad");
    // The counter is back at 0 while the ad is still on the screen, so a game killed here does not
    // owe the same ad again.
    EXPECT_EQ(WarpCount(), 0);
    if (!diesInAd) WaitUntilHome();
    Host().Kill();
    StartGame();
    // The save carries over from round to round, so the ore grows by exactly one each time: 1,
    // then 2.
    EXPECT_EQ(GeneralBagOre::GetOreCount(kOre), ++banked);
  }
}

TEST_F(WarpTest, TheReviewGoesBeforeTheAdAndAMissingAdIsPutOff) {
  StartWithMachine([] {
    // Makes the review and the ad due on the same warp. The text is looked for first, and the
    // counter at 0 then shows that the ad had its turn too.
    SaveManager::saveDataGeneral->ReachHeightRecord = warpMachineCreator::RequestReviewHeight;
    WarpCount() = 9;
  });
  CommonData::Entity().GetEquipGimlo(0, 1) = CommonData::Entity().GetEquipGimlo(0, 0);
  BringOreToMachine();
  Hold("warp/button", 1.1f);
  Wait(0.6f);
  EXPECT_TRUE(ShowsText("review"));
  WaitUntilHome();
  EXPECT_TRUE(SaveManager::saveDataGeneral->AllreadyRequestReview);
  EXPECT_EQ(WarpCount(), 0);

  WarpCount() = 9;
  // With no ad ready the counter goes on to 10 instead of back to 0, which leaves the ad due for a
  // later warp.
  warpMachineCreator::Entity().services.IsAdReady = [] { return false; };
  BringOreToMachine();
  Hold("warp/button", 1.1f);
  WaitUntilHome();
  EXPECT_EQ(WarpCount(), 10);
}

TEST_F(WarpTest, ThePauseBoardWarpsHomeWithoutASecondAd) {
  StartWithMachine([] { WarpCount() = 9; });
  BringOreToMachine();
  TapWhenReady("board/pull");
  OpenPauseMenu(*this, "items");
  Hold("warp_home/warp", 1.2f);
  WaitUntilHome();
  // This way home adds to the counter without resetting it, even when it reaches the limit.
  EXPECT_EQ(WarpCount(), 10);
  EXPECT_EQ(GeneralBagOre::GetOreCount(kOre), 1);
  // The menu was left by warping rather than by closing it, so time has to be running again.
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(WarpTest, ATorchIsAWarpPointOnlyWithTheFireTotem) {
  StartWithMachine();
  for (const bool equipped : {false, true}) {
    WarpTo({0, 0});
    if (equipped) EquipTotems({TotemDataList::Entity().fireTotem});
    playerEquipInfo::Entity().SetEquip(false);
    // The second torch gets a column of its own, so the one left over from the first round cannot
    // answer for it.
    WarpTo({equipped ? 2 : 4, -3});
    torchCreator::SetTorch(PlayerCell());
    EXPECT_EQ(ButtonMode(), Mode::None);
    // A new torch is not a warp point at once, even with the totem on.
    Wait(0.7f);
    EXPECT_EQ(ButtonMode(), equipped ? Mode::Warp : Mode::None);
  }
}

TEST_F(WarpTest, EachGroundHasItsOwnWarpPoints) {
  StartWithMachine();
  WarpTo(warpMachineCreator::RuinOneWayWarpPos);
  EXPECT_EQ(ButtonMode(), Mode::None);
  WarpTo({0, 0});
  // The old ground is torn down before the mode changes and the new one loaded after it, so each
  // step works with the ground it belongs to.
  GroundManager::Entity().DestroyMaps();
  StageManager::ChangeStageMode(StageMode::Ruin);
  GroundManager::Entity().StartLoadGround();
  WarpTo(kMachine);
  EXPECT_EQ(ButtonMode(), Mode::None);
  EXPECT_TRUE(Shown("warp/button/none"));
  EXPECT_EQ(MachinesShown(), 1);
  WarpTo(warpMachineCreator::RuinOneWayWarpPos);
  EXPECT_EQ(ButtonMode(), Mode::Warp);
}

constexpr Cell kDeep{0, -57};

// What a warp and the first dig show is painted ahead once the street is on the screen.
TEST_F(WarpTest, OnceTheStreetIsShownTheFirstWarpAndDigUploadNoPicture) {
  StartPastTutorials([] {
    // Resets the arrival cell and the one above it to default blocks.
    SaveManager::saveDataGroundBlock->blocksInfo.Access(kDeep) = {};
    SaveManager::saveDataGroundBlock->blocksInfo.Access(kDeep + Cell(0, 1)) = {};
  });
  Host().PrepareFrame();
  EXPECT_GT(Host().PaintAhead(), 0);

  int uploads = 0;
  const auto showUntil = [&](const std::function<bool()>& done) {
    WaitUntil([&] {
      // Counts each frame's uploads before asking whether the wait is over, so the last frame is
      // included. The sum is never reset, so the check after the dig covers the warp again.
      uploads += Host().PrepareFrame().uploads;
      return done();
    });
  };
  warpMachineCreator::Entity().WarpPlayer(
      kDeep, [] { GroundManager::Entity().FireLoadGroundMethod(kDeep.y); }, true);
  showUntil([this] { return PlayerCell() == kDeep && CanTap("arrows/down"); });
  EXPECT_EQ(uploads, 0) << "during the warp";
  Press("arrows/down");
  showUntil([] { return PlayerCell().y < kDeep.y; });
  Release();
  EXPECT_EQ(uploads, 0) << "during the first dig";
}

}  // namespace
}  // namespace game
