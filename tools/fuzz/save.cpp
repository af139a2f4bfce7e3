#include <filesystem>

#include "engine/storage/data_value.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json_fault.hpp"
#include "starting_saves.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/game_driver.hpp"

// An input is one byte that picks the class, and then the text of a file before it is encrypted.

namespace game {
namespace {

constexpr size_t kGroundSeedLength = 2'000;

/// The parser refuses a text exactly when a fault is found in it, so that its error names a place.
void CheckFaultFinding(std::string_view text) {
  bool refused = false;
  try {
    DataValue::Parse(text, "fuzz");
  } catch (const DataError&) {
    refused = true;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (refused != FindJsonFault(text).has_value()) std::abort();
}

/// A file is either refused, or gives a state that is saved and loaded again without a change.
template <class Save>
void Decode(std::string text) {
  if constexpr (!std::is_base_of_v<SaveDataGroundBlockBase, Save>) CheckFaultFinding(text);
  // Nothing shorter than a whole ground gets as far as the checks of its cells.
  if (std::is_base_of_v<SaveDataGroundBlockBase, Save> && !text.ends_with('!')) {
    text.append(2 * GroundGrid::GetArrayLength(), ',');
  }
  Save loaded;
  try {
    SaveManager::Decode(CryptoManager::Encrypt(text), loaded);
  } catch (const DataError&) {
    return;
  }
  const std::string bytes = SaveManager::Encode(loaded);
  Save again;
  SaveManager::Decode(bytes, again);
  if (SaveManager::Encode(again) != bytes) std::abort();
}

void Decrypt(std::string bytes) {
  try {
    CryptoManager::Decrypt(bytes);
  } catch (const std::exception&) {
  }
}

/// In the order of `SaveManager::All`.
constexpr std::array kDecoders{Decode<SaveDataBag>,
                               Decode<SaveDataGeneral>,
                               Decode<SaveDataStatistics>,
                               Decode<SaveDataSetting>,
                               Decode<SaveDataRuin>,
                               Decode<SaveDataGroundOther>,
                               Decode<SaveDataGroundBlock>,
                               Decode<SaveDataGroundOtherRuin>,
                               Decode<SaveDataGroundBlockRuin>,
                               Decode<SaveDataBagGimloCase>,
                               Decrypt};

/// The text without the bulk of the grids, which would only slow the search.
std::string SeedOf(const SaveData& save) {
  std::string text = SaveDataConverter::FromClassToStr(save);
  if (!text.starts_with('{')) return text.substr(0, kGroundSeedLength);
  if (const size_t grid = text.find("\"shadowsInfo\""); grid != text.npos) {
    text.erase(grid, text.find("},", grid) + 2 - grid);
  }
  return text;
}

void WriteSeeds(const std::string& corpus) {
  GameDriver driver;
  driver.StartGame([] { MakeStartingSave(StartingSave::Late); });
  char index = 0;
  for (const SaveData* save : SaveManager::All()) {
    Files::Replace(fmt::format("{}/{}", corpus, save->ClassName()), index++ + SeedOf(*save));
  }
}

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  const std::string last = (*arguments)[*count - 1];
  if (std::filesystem::is_directory(last)) game::WriteSeeds(last);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0) game::kDecoders[data[0] % game::kDecoders.size()]({data + 1, data + size});
  return 0;
}
