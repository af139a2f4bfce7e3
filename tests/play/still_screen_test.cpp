#include "ground/props/bomb_creator.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using StillScreen = GameTest;

// The check fails the test on any frame that would look different from the one before without
// having asked to be drawn, since the window would have gone on showing the old one.
TEST_F(StillScreen, EveryChangeAsksToBeDrawnAndAPageWhereNothingMovesAsksForNothing) {
  StartPastTutorials([] { EquipGimlo(400, 1, {Enchant("CriticalChanceUp", 3)}); });
  Host().CheckRedraws();
  const auto framesDrawnIn = [&](float seconds) {
    const int before = Host().FramesAskedToDraw();
    Wait(seconds);
    return Host().FramesAskedToDraw() - before;
  };
  EXPECT_GT(framesDrawnIn(1), 50) << "the player breathes";

  DigDown(5);
  bombCreator::SetBomb(PlayerCell() + Cell{3, -2}, 3, {}, 1, false, BombTypeForBless::None);
  Wait(3);
  CollectDrops();
  WarpTo({0, 0});
  Wait(1);

  for (const char* menu : {"settings", "items"}) {
    OpenPauseMenu(*this, menu);
    Wait(2);
    EXPECT_EQ(framesDrawnIn(3), 0) << menu;
    TapWhenReady("pause/back");
    EXPECT_GT(framesDrawnIn(0.5f), 10) << "the page goes";
  }
}

}  // namespace
}  // namespace game
