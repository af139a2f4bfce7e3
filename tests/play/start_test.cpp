#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/get_warning.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using GameStart = GameTest;

// The game loads its saves before it builds the scene, and GameManager must not load them again.
TEST_F(GameStart, ADamagedMainFileFallsBackToTheBackupOnce) {
  StartPastTutorials([] { SaveManager::saveDataBag->CoinCount = 321; });
  Host().Quit();
  Files::Replace(SaveManager::FileIn(Host().DataPath(), SaveDataBag::kName), "damaged");

  StartGame();
  EXPECT_EQ(SaveManager::saveDataBag->CoinCount, 321);
  EXPECT_EQ(getWarning::GetSaveErrorValue(getWarning::SaveErrorType::BackUp), 1);
  ExpectLogged("saveLog : dataBroken_SaveDataBag");
}

}  // namespace
}  // namespace game
