#pragma once

#include "support/game/game_test.hpp"

namespace game {

/// The whole game, past its opening and with no notice left to interrupt it.
class HudTest : public GameTest {
 protected:
  HudTest() { StartPastTutorials(); }

  void GoDown() { WarpTo({0, -1}); }
  void Surface() { WarpTo({0, 0}); }
};

}  // namespace game
