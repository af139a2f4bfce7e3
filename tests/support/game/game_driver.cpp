#include "support/game/game_driver.hpp"

#include "app/game_scene.hpp"

namespace game {

void GameDriver::StartGame() { Start(BuildGameScene); }

}  // namespace game
