/*
 * Creates empty save objects to decode into, and hands a complete set of file bytes to the writer
 * as one commit.
 */
#include "state/save/incoming_game.hpp"

#include "engine/storage/file_writer.hpp"
#include "state/save/save_commit.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// The fold keeps the order of the template arguments.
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
  std::vector<SaveCommit::File> commit;
  for (const auto& [name, bytes] : files) commit.push_back({name, bytes});
  // The list is captured by reference, so Run must not return before the job is done.
  FileWriter::Run([&commit, folder = *SaveManager::appPersistentDataPath] {
    SaveCommit::Write(folder, commit);
  });
}

}  // namespace game
