/*
 * Plays the events of a ruin run: the reward room after a clear, the camera zoom on entering it,
 * and the skulls that add a curse. The fixture switches the stage to ruin mode during setup, and
 * the tests then set flags in the ruin save and move the player to the row that triggers the
 * event. Windows and animations take time, so the tests wait for a button or flag before they go
 * on.
 */
#include "core/sound/bgm.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/events/last_depth_checker.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/deep_steps.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

class RuinEventsTest : public GameTest {
 protected:
  RuinEventsTest() {
    StartPastTutorials([] { StageManager::AccessStageMode() = StageMode::Ruin; });
  }

  static SaveDataGroundOtherRuin& Ruin() { return *SaveManager::saveDataGroundOtherRuin; }

  // The flag has to be set before stepping in, as it makes the room play its event. Setting it
  // anew lets one test clear several ruins.
  void ClearRank(int rank) {
    Ruin().ruinRank = rank;
    Ruin().playClearEvent = true;
    StepIntoRewardRoom(*this);
    WaitUntil([this] { return CanTap("reward_room/close"); });
  }
  void CloseWindow() {
    Tap("reward_room/close");
    // Waits for the arrows, since the player cannot move on before they respond.
    WaitUntil([this] { return CanTap("arrows/up"); });
  }
};

TEST_F(RuinEventsTest, TheRewardRoomTellsWhatTheClearBroughtOncePerRuin) {
  ClearRank(1);
  EXPECT_EQ(Text("reward_room/window/result[0]"), "Rank 2 unlocked!");
  EXPECT_EQ(GroundShadows::Entity().ShadowAt({7, -504})->shadowType(), ShadowType::Light);
  EXPECT_EQ(GroundShadows::Entity().ShadowAt({-8, -505})->shadowType(), ShadowType::HalfDark);
  EXPECT_EQ(BGM::Entity().CurrentBGM(), AudioClip::Load("music/reward_room"));
  CloseWindow();
  Go(Direction::Up, 1);
  Wait(2);
  EXPECT_EQ(BGM::Entity().CurrentBGM(), CurrentGroundInfo().bgm);
  DigDown(1);
  // Going out and back in must not count the same clear twice.
  EXPECT_EQ(SaveManager::saveDataRuin->ruinClearCounts[1], 1);

  // Leaves only indices 0 and 1, as in a save with a short list, so clearing rank 10 has to cope
  // with a missing entry.
  SaveManager::saveDataRuin->ruinClearCounts.resize(2);
  ClearRank(10);
  EXPECT_TRUE(ShowsText("Top rank conquered!"));
  CloseWindow();

  SaveManager::saveDataGeneral->repeatClear_getOreCountRuin = 77;
  ClearRank(1);
  // Clearing rank 1 again does not lower the highest rank cleared.
  EXPECT_EQ(Ruin().clearRuinRank, 10);
  EXPECT_TRUE(ShowsText("Cleared 2 times"));
  Wait(3.3f);
  EXPECT_TRUE(ShowsText("77 ores mined"));
  EXPECT_FALSE(ShowsText("Cleared 2 times"));
}

TEST_F(RuinEventsTest, AZoomHeldIntoTheRewardRoomKeepsNeitherTheViewNorTheArrows) {
  using enum playerCameras::CamMode;
  const playerCameras& cameras = playerCameras::Entity();
  // Marks the skulls as played, so none interrupts the warps below.
  Ruin().skullAnimPlayed.fill(true);
  Find<groundZoomUI>("run").UnlockZoomButton();
  // Let go while the button fades, and once it is gone.
  for (const float heldFor : {0.1f, 1.2f}) {
    SCOPED_TRACE(heldFor);
    Ruin().playClearEvent = true;
    WarpTo({0, -3});
    Wait(1);
    Press("zoom/button");
    Wait(1);
    // The press is still held during this warp; the release follows only after heldFor.
    WarpTo({0, LastDepthChecker::rewardRoomTopYPos});
    Wait(heldFor);
    Release();
    WaitUntil([this] { return CanTap("reward_room/close"); });
    // The camera with the higher priority provides the view, so the goal's must win over the
    // ground's.
    EXPECT_GT(cameras.GetCam(RuinGoal).priority, cameras.GetCam(Ground).priority);
    CloseWindow();
    EXPECT_EQ(Find<CanvasGroup>("arrows").Alpha(), 1);
  }
}

TEST_F(RuinEventsTest, EachLayersSkullCursesOnce) {
  const auto skulls = [] { return Audio::PlayCount("effects/skull_appear"); };
  WarpTo({0, -100});
  EXPECT_EQ(skulls(), 0);
  WarpTo({0, -101});
  WarpTo({0, -99});
  // The move to row -99 comes while the skull met at -101 is still playing, and it must finish
  // regardless.
  WaitUntil([] { return Ruin().skullAnimPlayed[1]; });
  CollectDrops();
  EXPECT_FLOAT_EQ(GeneralBagCurse::CurseEXP(),
                  CurseInfo::Entity().skullAddCurseLvList[1] * GeneralBagCurse::ExpPerLv);
  WarpTo({0, -102});
  WarpTo({0, -502});
  // Neither a second visit to the same layer nor row -502 adds a sound. Only the return to row -99
  // brings the second skull.
  EXPECT_EQ(skulls(), 1);
  WarpTo({0, -99});
  EXPECT_EQ(skulls(), 2);
}

}  // namespace
}  // namespace game
