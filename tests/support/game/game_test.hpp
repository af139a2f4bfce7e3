#pragma once

#include "support/game/game_driver.hpp"
#include "support/scene_test.hpp"

namespace game {

/// A test that plays the whole game. It fails on any error logged that it did not expect.
class GameTest : public SceneTest, public GameDriver {};

}  // namespace game
