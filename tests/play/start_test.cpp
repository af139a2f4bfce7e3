#include "engine/storage/files.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/get_warning.hpp"
#include "support/game/game_test.hpp"

namespace game {
namespace {

using GameStart = GameTest;

std::string TextOfLoaded(std::string_view className) {
  for (const SaveData* save : SaveManager::All()) {
    if (save->ClassName() == className) return SaveDataConverter::FromClassToStr(*save);
  }
  throw std::logic_error("No such class");
}

// The cases and the grounds are read and decoded ahead while the game starts, the other classes in
// their turn: a main file that does not decode, or that holds a value the checks refuse, falls
// back to the backup either way, once.
TEST_F(GameStart, ADamagedMainFileFallsBackToTheBackupOnce) {
  const std::pair<std::string_view, std::string> damages[] = {
      {SaveDataBag::kName, "damaged"},
      {SaveDataBagGimloCase::kName, "damaged"},
      {SaveDataBagGimloCase::kName,
       CryptoManager::Encrypt(R"({"GimloCaseInfoList":[{"baseCost":0}]})")},
      {SaveDataGroundBlock::kName, "damaged"},
      {SaveDataGroundOtherRuin::kName, CryptoManager::Encrypt("{}").substr(0, 20)},
  };
  StartPastTutorials([] {
    SaveManager::saveDataBag->CoinCount = 321;
    GeneralBagGimloCase::Add(GimloCaseCreater::CreateGimloCase(9));
  });
  int fallbacks = 0;
  for (const auto& [className, damaged] : damages) {
    SCOPED_TRACE(fmt::format("{}, {} bytes", className, damaged.size()));
    const std::string saved = TextOfLoaded(className);
    Host().Quit();
    Files::Replace(SaveManager::FileIn(Host().DataPath(), className), damaged);

    StartGame();
    EXPECT_EQ(TextOfLoaded(className), saved);
    EXPECT_EQ(SaveManager::saveDataBag->CoinCount, 321);
    EXPECT_EQ(getWarning::GetSaveErrorValue(getWarning::SaveErrorType::BackUp), ++fallbacks);
    ExpectLogged(fmt::format("saveLog : dataBroken_{} : ", className));
  }
}

}  // namespace
}  // namespace game
