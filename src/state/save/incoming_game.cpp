#include "state/save/incoming_game.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

std::string MarkPath() { return SaveManager::GetFileName("IncomingGame"); }
std::string Staged(const std::string& mainPath) { return mainPath + "_incoming"; }

template <class... Classes>
std::vector<std::unique_ptr<SaveData>> MakeAll() {
  std::vector<std::unique_ptr<SaveData>> objects;
  (objects.push_back(std::make_unique<Classes>()), ...);
  return objects;
}

}  // namespace

std::vector<std::unique_ptr<SaveData>> IncomingGame::NewObjects() {
  return MakeAll<SaveDataBag, SaveDataBagGimloCase, SaveDataGeneral, SaveDataGroundBlock,
                 SaveDataGroundBlockRuin, SaveDataGroundOther, SaveDataGroundOtherRuin,
                 SaveDataRuin, SaveDataSetting, SaveDataStatistics>();
}

void IncomingGame::Install(const SaveFiles& files) {
  for (const auto& [name, bytes] : files) {
    const std::string staged = Staged(SaveManager::GetFileName(name));
    FileWriter::Run([&] { Files::Replace(staged, bytes); });
  }
  const std::string mark = MarkPath();
  bool committed = false;
  try {
    FileWriter::Run([&] { Files::Replace(mark, ""); });
    committed = true;
    FinishInterruptedInstall();
  } catch (const FileError& error) {
    if (!committed && !Files::Exists(mark)) throw;
    Log::Warning(std::string("saveLog : incomingGameDeferred : ") + error.what());
  }
}

void IncomingGame::FinishInterruptedInstall() {
  const std::string mark = MarkPath();
  if (!Files::Exists(mark)) return;
  for (const SaveData* saveData : SaveManager::All()) {
    const std::string main = SaveManager::GetFileName(saveData->ClassName());
    if (Files::Exists(Staged(main))) FileWriter::Run([&] { Files::Rename(Staged(main), main); });
  }
  FileWriter::Run([&] { Files::Remove(mark); });
}

}  // namespace game
