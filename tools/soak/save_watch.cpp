/*
 * Loads changed save files soon after they are written: the listener collects renamed paths, and
 * CheckNewSaves loads those that belong to a save class, then forgets them all.
 */
#include "save_watch.hpp"

#include "state/save/save_manager.hpp"

namespace game {

SaveWatch::SaveWatch()
    : listener_([this](FileStep step, const std::string& path) {
        // A file counts once it is renamed, not while its bytes are being written.
        if (step == FileStep::Rename) written_.insert(path);
        return false;
      }) {}

template <class... Saves>
void SaveWatch::CheckEach() {
  const auto check = [this]<class Save>(std::type_identity<Save>) {
    const std::string path = SaveManager::GetFileName(Save::kName);
    if (!written_.contains(path)) return;
    const std::string bytes = Files::Read(path);
    // Stores the new bytes and compares the old, so a file rewritten unchanged is neither loaded
    // nor counted again.
    if (std::exchange(lastBytes_[path], bytes) == bytes) return;
    try {
      SaveManager::LoadFile<Save>(path);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} does not load: {}", Save::kName, error.what()));
    }
    ++checkedCount_;
  };
  (check(std::type_identity<Saves>()), ...);
}

void SaveWatch::CheckNewSaves() {
  if (written_.empty()) return;
  CheckEach<SaveDataSetting, SaveDataGeneral, SaveDataStatistics, SaveDataBag, SaveDataBagGimloCase,
            SaveDataGroundOther, SaveDataGroundBlock, SaveDataRuin, SaveDataGroundOtherRuin,
            SaveDataGroundBlockRuin>();
  written_.clear();
}

}  // namespace game
