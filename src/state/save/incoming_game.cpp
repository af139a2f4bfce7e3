#include "state/save/incoming_game.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

std::string MarkPath() { return SaveManager::GetFileName("IncomingGame"); }
std::string Staged(const std::string& mainPath) { return mainPath + "_incoming"; }

/// On a full disk they would take the room that the player's own game needs to be saved.
void DiscardStaged(const IncomingGame::SaveFiles& files) {
  for (const auto& [name, bytes] : files) {
    const std::string staged = Staged(SaveManager::GetFileName(name));
    try {
      FileWriter::Run([&] { Files::Remove(staged); });
    } catch (const FileError&) {
      continue;  // Without the mark it is never loaded.
    }
  }
}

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
  // The mark of an earlier move would commit these files one by one.
  FinishInterruptedInstall();
  const std::string mark = MarkPath();
  bool committed = false;
  try {
    for (const auto& [name, bytes] : files) {
      const std::string staged = Staged(SaveManager::GetFileName(name));
      FileWriter::Run([&] { Files::Replace(staged, bytes); });
    }
    FileWriter::Run([&] { Files::Replace(mark, ""); });
    committed = true;
    FinishInterruptedInstall();
  } catch (const FileError& error) {
    if (!committed && !Files::Exists(mark)) {
      DiscardStaged(files);
      throw;
    }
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
