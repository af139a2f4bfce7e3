#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/get_warning.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using GameStart = GameTest;

// The largest files are read ahead while the game starts: a damaged one falls back as any other.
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
