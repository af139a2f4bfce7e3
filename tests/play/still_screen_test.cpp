#include "ground/props/bomb_creator.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

class StillScreen : public GameTest {
 protected:
  int FramesDrawnIn(float seconds) {
    const int before = Host().FramesAskedToDraw();
    Wait(seconds);
    return Host().FramesAskedToDraw() - before;
  }
};

// The check fails the test on any frame that would look different from the one before without
// having asked to be drawn, since the window would have gone on showing the old one.
TEST_F(StillScreen, EveryChangeAsksToBeDrawnAndAPageWhereNothingMovesAsksForNothing) {
  StartPastTutorials([] { EquipGimlo(400, 1, {Enchant("CriticalChanceUp", 3)}); });
  Host().CheckRedraws();
  EXPECT_GT(FramesDrawnIn(1), 50) << "the player breathes";

  DigDown(5);
  bombCreator::SetBomb(PlayerCell() + Cell{3, -2}, 3, {}, 1, false, BombTypeForBless::None);
  Wait(3);
  CollectDrops();
  WarpTo({0, 0});
  Wait(1);

  for (const char* menu : {"settings", "items"}) {
    OpenPauseMenu(*this, menu);
    Wait(2);
    EXPECT_EQ(FramesDrawnIn(3), 0) << menu;
    TapWhenReady("pause/back");
    EXPECT_GT(FramesDrawnIn(0.5f), 10) << "the page goes";
  }
}

// The depth reward sign's notice pulses near the screen's side, slid in to stay whole. A board that
// stops the game stops the pulse at whatever size it had, and the notice must rest there too.
TEST_F(StillScreen, ANoticeSlidIntoViewRestsWhereverABoardStopsItsPulse) {
  StartPastTutorials([] {
    SaveManager::saveDataGeneral->ReachHeightRecord = -150;
    SaveManager::saveDataGeneral->DepthRewardReceivedCount = 2;
  });
  WarpTo({0, 0});
  Wait(1);
  ASSERT_GT(Find("depth_reward_building/notice").WorldRect().Centre().x,
            Find("depth_reward_building").WorldPosition().x + 1)
      << "slid right, off its sign";
  Host().CheckRedraws();
  // Over half a pulse, which passes through all its sizes.
  for (int frames = 0; frames <= 30; frames += 6) {
    Host().Step(frames);
    OpenPauseMenu(*this, "settings");
    Wait(2);
    EXPECT_EQ(FramesDrawnIn(1), 0) << frames << " frames into the pulse";
    TapWhenReady("pause/back");
    Wait(0.5f);
  }
}

}  // namespace
}  // namespace game
