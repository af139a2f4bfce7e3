#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/run.hpp"
#include "engine/time/cancellation.hpp"
#include "engine/time/task.hpp"
#include "state/save/save_data_bag.hpp"
#include "state/save/save_data_general.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_data_ruin.hpp"
#include "state/save/save_data_setting.hpp"
#include "state/save/save_data_statistics.hpp"

namespace game {

/// Holds the ten save objects for the whole run and moves them to and from their files. Read and
/// change them in place: `SaveManager::saveDataBag->CoinCount`. GameManager loads them at start-up
/// and decides when they are saved; before that they hold their defaults.
class SaveManager {
 public:
  static constexpr int kClassCount = 10;
  static constexpr std::array<std::string_view, kClassCount> kClassNames{
      SaveDataSetting::kName,         SaveDataGeneral::kName,
      SaveDataStatistics::kName,      SaveDataBag::kName,
      SaveDataBagGimloCase::kName,    SaveDataGroundBlock::kName,
      SaveDataGroundOther::kName,     SaveDataRuin::kName,
      SaveDataGroundBlockRuin::kName, SaveDataGroundOtherRuin::kName};
  static constexpr std::string_view kBackUpSuffix = "_backUp";
  /// The preference that counts asynchronous saves that had to be tried again.
  static constexpr std::string_view kRetryCountKey = "MorvaneSaveErrorCount";

  static inline RunStatic<SaveDataSetting> saveDataSetting;
  static inline RunStatic<SaveDataGeneral> saveDataGeneral;
  static inline RunStatic<SaveDataStatistics> saveDataStatistics;
  static inline RunStatic<SaveDataBag> saveDataBag;
  static inline RunStatic<SaveDataBagGimloCase> saveDataBagGimloCase;
  static inline RunStatic<SaveDataGroundBlock> saveDataGroundBlock;
  static inline RunStatic<SaveDataGroundOther> saveDataGroundOther;
  static inline RunStatic<SaveDataRuin> saveDataRuin;
  static inline RunStatic<SaveDataGroundBlockRuin> saveDataGroundBlockRuin;
  static inline RunStatic<SaveDataGroundOtherRuin> saveDataGroundOtherRuin;

  /// The folder of the save files, as InitSet found it.
  static inline RunStatic<std::string> appPersistentDataPath;

  static void InitSet();

  /// The ten objects in the order in which they are saved.
  static std::array<const SaveData*, kClassCount> All();

  /// The paths of a class's three files: `GetFileName(SaveDataBag::kName)`.
  static std::string GetFileName(std::string_view className);
  /// The same rule for any folder.
  static std::string FileIn(std::string_view folder, std::string_view name);
  static std::string GetFileNameBackUp(std::string_view className);
  /// A copy of the file that the last start loaded.
  static std::string GetFileNameOnLoad(std::string_view className);

  /// Completes a commit that a kill cut after its record, and drops the files of one cut before.
  /// A failure is logged.
  static void RecoverCommit();
  /// Recovers, then replaces the ten objects' contents with what their files hold. The copies of
  /// the files that were loaded wait for KeepLoadCopies: a start makes nothing durable before its
  /// first frame.
  static void LoadAll();
  /// The first part of LoadAll: it recovers, then starts reading and decoding the largest files on
  /// threads of their own. It reads no table, so it may run while they load and while the scene is
  /// built; LoadAll checks the files against them in its turn.
  static void BeginLoad();
  /// Throws when there is a save to read and the cryptography library cannot be used, so that
  /// the start stops with the reason instead of going on as a new game. The files stay as they are.
  static void RequireCipherForSaves();
  /// Writes the load copies of the last LoadAll on the writer's thread.
  static void KeepLoadCopies();
  /// Reads the main file, else the backup, else the load copy, else gives the defaults, and keeps
  /// a copy of the file that it loaded. Without a main file the class starts a new game. It throws
  /// only for a broken asset.
  template <class T>
  static T Load() {
    Loaded loaded = LoadWithFallbacks([] { return std::make_unique<T>(); });
    KeepLoadCopy(loaded);
    return std::move(static_cast<T&>(*loaded.data));
  }
  /// Reads, decrypts, decodes and checks one file; throws when any of that fails, with a message
  /// that names the file and, where one is to blame, the field.
  template <class T>
  static T LoadFile(const std::string& path) {
    T data;
    Decode(ReadFile(path), data, path);
    return data;
  }
  /// Fills a new object from the bytes of a save file, just as a load does, or throws a DataError
  /// whose message begins with `sourceName` (by default the class's name).
  static void Decode(std::string_view bytes, SaveData& newObject, std::string_view sourceName = {});
  /// The bytes of a save file. Any thread may encode a snapshot. A value that the loader would
  /// refuse is refused here too, with a DataError, so that it never reaches a file.
  static std::string Encode(const SaveData& snapshot);
  /// No real save comes near this; a longer file is refused before it is read.
  static constexpr size_t kMaxFileBytes = size_t{64} << 20;

  /// Waits for the writes in flight, then commits the state of the objects at this moment as one
  /// step: their main files and backups. A failure is logged and leaves the last commit in place;
  /// it gives whether the commit was made.
  static bool Save(std::span<const SaveData* const> objects);
  /// Takes the state of the objects at this moment and commits it on the writer's thread. A
  /// cancellation that comes before the commit is logged and leaves the files alone. Any other
  /// failure ends the task with it, the last commit still in place. The objects must outlive it.
  static Routine Save(std::vector<const SaveData*> objects, CancelToken token);
  /// One class alone, as its own commit.
  static bool Save(const SaveData& saveData) { return Save(std::array{&saveData}); }
  static Routine Save(const SaveData& saveData, CancelToken token) {
    return Save(std::vector{&saveData}, std::move(token));
  }

  /// Starts saving everything, unless the last auto-save, or the start, was within 40 seconds.
  static void TryAutoSave();

 private:
  using Maker = std::function<std::unique_ptr<SaveData>()>;
  struct Loaded {
    std::unique_ptr<SaveData> data;
    /// The bytes for the load copy, when a file was loaded that is not the load copy itself.
    std::optional<std::string> copy;
  };
  /// A file read and decoded, not yet checked against the tables.
  struct Decoded {
    std::string bytes;
    std::unique_ptr<SaveData> data;
  };
  /// Gives the main file decoded, or throws as Decode would.
  using MainDecoder = std::function<Decoded()>;

  static std::string ReadFile(const std::string& path);
  /// Any thread: it reads no table.
  static Decoded DecodeUnchecked(const std::string& path, const Maker& make);
  static void DecodeText(std::string_view bytes, SaveData& newObject, std::string_view sourceName);
  static void CheckDecoded(const SaveData& newObject, std::string_view sourceName);
  /// `decodeMain`, if given, stands in for reading and decoding the main file.
  static bool HasMainFile(std::string_view className);
  static Loaded LoadWithFallbacks(const Maker& make, const MainDecoder& decodeMain = {});
  static void KeepLoadCopy(Loaded& loaded);
  struct ReadAhead;
  static ReadAhead& Ahead();
  template <class T>
  static std::future<Decoded> DecodeAhead();
  template <class T>
  static void LoadInto(RunStatic<T>& object, const MainDecoder& decodeMain = {});
};

}  // namespace game
