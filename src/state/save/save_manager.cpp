#include "state/save/save_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/clock.hpp"
#include "state/save/crypto_manager.hpp"
#include "state/save/save_commit.hpp"
#include "state/save/save_data_converter.hpp"
#include "state/save/save_limits.hpp"
#include "state/startup/game_manager.hpp"
#include "state/startup/get_warning.hpp"

namespace game {
namespace {

constexpr double kAutoSaveInterval = 40;
constexpr int kMaxSaveTries = 3;

constinit RunStatic<double> preSaveTime;
/// Files of a commit that the start could not put in place, by the path that they stand for.
RunStatic<std::map<std::string, std::string>> readInstead;

void Warn(std::string_view event, std::string_view subject) {
  Log::Warning(fmt::format("saveLog : {}_{}", event, subject));
}

using Snapshots = std::vector<std::shared_ptr<const SaveData>>;

/// Main thread only, between two frames: no play comes between two classes.
Snapshots TakeSnapshots(std::span<const SaveData* const> objects) {
  Snapshots snapshots;
  snapshots.reserve(objects.size());
  for (const SaveData* saveData : objects) snapshots.push_back(saveData->Snapshot());
  return snapshots;
}

/// The names of the classes of a commit, for its messages.
std::string NamesOf(std::span<const SaveData* const> objects) {
  std::string names;
  for (const SaveData* saveData : objects) {
    names += names.empty() ? "" : ",";
    names += saveData->ClassName();
  }
  return names;
}

/// What the writer does for one commit: it encodes the state of the moment that it carries.
Worker::Step MakeWriteJob(Snapshots snapshots, CancelToken token) {
  SaveLimits::Current();  // Made here on the main thread, for Encode to check on the writer's.
  if (SaveManager::appPersistentDataPath->empty()) SaveManager::InitSet();
  return [snapshots = std::move(snapshots), token, folder = *SaveManager::appPersistentDataPath] {
    std::vector<SaveCommit::File> files;
    for (const auto& snapshot : snapshots) {
      token.ThrowIfCancelled();
      files.push_back({std::string(snapshot->ClassName()), SaveManager::Encode(*snapshot)});
    }
    SaveCommit::Write(folder, files, token);
  };
}

void CountRetry() {
  const int count = Preferences::GetInt(SaveManager::kRetryCountKey) + 1;
  Preferences::SetInt(SaveManager::kRetryCountKey, count);
  Preferences::Save();
  Log::Info(fmt::format("saveLog : saveAddSameKeyError {}", count));
}

struct LoadCopy {
  std::string className;
  std::string bytes;
};

/// The files that the start loaded, until they are copied.
constinit RunStatic<std::vector<LoadCopy>> waitingLoadCopies;

/// Any thread. A copy that cannot be written costs only a fallback that may be needed one day, so
/// the others are still written; what failed is told in the text returned.
std::string WriteLoadCopies(const std::vector<LoadCopy>& copies) {
  std::string failures;
  for (const auto& [className, bytes] : copies) {
    try {
      Files::Replace(SaveManager::GetFileNameOnLoad(className), bytes);
    } catch (const FileError& error) {
      failures += fmt::format("{}{} : {}", failures.empty() ? "" : "; ", className, error.what());
    }
  }
  return failures;
}

void WarnOfFailedCopies(const std::string& failures) {
  if (!failures.empty()) Warn("onLoadCopyError", failures);
}

Routine PostLoadCopies(std::vector<LoadCopy> copies) {
  // The job may outlive this task when the run ends first.
  const auto failures = std::make_shared<std::string>();
  co_await FileWriter::Post(
      [failures, copies = std::move(copies)] { *failures = WriteLoadCopies(copies); });
  WarnOfFailedCopies(*failures);
}

}  // namespace

void SaveManager::InitSet() { *appPersistentDataPath = DataFolder::Path(); }

std::array<const SaveData*, SaveManager::kClassCount> SaveManager::All() {
  return {&*saveDataBag,
          &*saveDataGeneral,
          &*saveDataStatistics,
          &*saveDataSetting,
          &*saveDataRuin,
          &*saveDataGroundOther,
          &*saveDataGroundBlock,
          &*saveDataGroundOtherRuin,
          &*saveDataGroundBlockRuin,
          &*saveDataBagGimloCase};
}

std::string SaveManager::GetFileName(std::string_view className) {
  if (appPersistentDataPath->empty()) InitSet();
  return FileIn(*appPersistentDataPath, className);
}

std::string SaveManager::FileIn(std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}", folder, name);
}

std::string SaveManager::GetFileNameBackUp(std::string_view className) {
  return GetFileName(className) + std::string(kBackUpSuffix);
}

std::string SaveManager::GetFileNameOnLoad(std::string_view className) {
  return GetFileName(className) + "_onLoad";
}

void SaveManager::RecoverCommit() {
  if (appPersistentDataPath->empty()) InitSet();
  readInstead->clear();
  try {
    FileWriter::Run([folder = *appPersistentDataPath] { SaveCommit::Recover(folder); });
  } catch (const FileError& error) {
    // A folder that cannot be written: the commit is read where it lies, and finished later.
    Warn("commitRecoveryError", error.what());
    *readInstead = SaveCommit::PendingReads(*appPersistentDataPath);
  }
}

/// Only for a class whose new object reads no table. Where no thread can be had, LoadAll decodes it
/// when it comes to it.
template <class T>
std::future<SaveManager::Decoded> SaveManager::DecodeAhead() {
  return std::async(std::launch::async | std::launch::deferred, DecodeUnchecked,
                    GetFileName(T::kName), [] { return std::make_unique<T>(); });
}

template <class T>
void SaveManager::LoadInto(RunStatic<T>& object, const MainDecoder& decodeMain) {
  Loaded loaded = LoadWithFallbacks([] { return std::make_unique<T>(); }, decodeMain);
  if (loaded.copy) waitingLoadCopies->push_back({std::string(T::kName), std::move(*loaded.copy)});
  *object = std::move(static_cast<T&>(*loaded.data));
}

/// The main files of the largest classes, the cases and the grounds, until LoadAll takes them.
struct SaveManager::ReadAhead {
  bool begun = false;
  std::future<Decoded> cases;
  std::future<Decoded> groundOther;
  std::future<Decoded> groundBlock;
  std::future<Decoded> groundOtherRuin;
  std::future<Decoded> groundBlockRuin;
};

SaveManager::ReadAhead& SaveManager::Ahead() { return RunLocal<ReadAhead>(); }

void SaveManager::BeginLoad() {
  RecoverCommit();
  Ahead() = {.begun = true,
             .cases = DecodeAhead<SaveDataBagGimloCase>(),
             .groundOther = DecodeAhead<SaveDataGroundOther>(),
             .groundBlock = DecodeAhead<SaveDataGroundBlock>(),
             .groundOtherRuin = DecodeAhead<SaveDataGroundOtherRuin>(),
             .groundBlockRuin = DecodeAhead<SaveDataGroundBlockRuin>()};
}

void SaveManager::RequireCipherForSaves() {
  if (std::ranges::any_of(kClassNames, HasMainFile)) CryptoManager::InitSet();
}

void SaveManager::LoadAll() {
  if (!Ahead().begun) BeginLoad();
  ReadAhead ahead = std::exchange(Ahead(), {});
  waitingLoadCopies->clear();
  LoadInto(saveDataSetting);
  LoadInto(saveDataGeneral);
  LoadInto(saveDataStatistics);
  LoadInto(saveDataBag);
  LoadInto(saveDataBagGimloCase, [&] { return ahead.cases.get(); });
  LoadInto(saveDataGroundOther, [&] { return ahead.groundOther.get(); });
  LoadInto(saveDataGroundBlock, [&] { return ahead.groundBlock.get(); });
  LoadInto(saveDataRuin);
  LoadInto(saveDataGroundOtherRuin, [&] { return ahead.groundOtherRuin.get(); });
  LoadInto(saveDataGroundBlockRuin, [&] { return ahead.groundBlockRuin.get(); });
}

std::string SaveManager::ReadFile(const std::string& path) {
  const auto instead = readInstead->find(path);
  return Files::Read(instead == readInstead->end() ? path : instead->second, kMaxFileBytes);
}

void SaveManager::KeepLoadCopy(Loaded& loaded) {
  if (!loaded.copy) return;
  std::string failures;
  FileWriter::Run(
      [&] { failures = WriteLoadCopies({{std::string(loaded.data->ClassName()), *loaded.copy}}); });
  WarnOfFailedCopies(failures);
}

void SaveManager::KeepLoadCopies() {
  if (waitingLoadCopies->empty()) return;
  StartDetached(PostLoadCopies(std::exchange(*waitingLoadCopies, {})));
}

SaveManager::Decoded SaveManager::DecodeUnchecked(const std::string& path, const Maker& make) {
  Decoded decoded{ReadFile(path), make()};
  DecodeText(decoded.bytes, *decoded.data, path);
  return decoded;
}

bool SaveManager::HasMainFile(std::string_view className) {
  // A main file that a commit holds but could not put in place yet counts as there.
  const std::string path = GetFileName(className);
  return Files::Exists(path) || readInstead->contains(path);
}

SaveManager::Loaded SaveManager::LoadWithFallbacks(const Maker& make,
                                                   const MainDecoder& decodeMain) {
  using ErrorType = getWarning::SaveErrorType;
  struct Source {
    std::string path;
    std::string_view brokenEvent;
    std::optional<ErrorType> counter;
  };

  // A broken table must stop the start here, and not pass for a damaged save below.
  SaveLimits::Current();
  std::unique_ptr<SaveData> data = make();
  const std::string_view name = data->ClassName();

  if (HasMainFile(name)) {
    // Outside the tries below: a cipher that cannot be set up is no damaged save.
    CryptoManager::InitSet();
    const Source sources[] = {{GetFileName(name), "dataBroken", std::nullopt},
                              {GetFileNameBackUp(name), "backUpBroken", ErrorType::BackUp},
                              {GetFileNameOnLoad(name), "onLoadDataBroken", ErrorType::OnLoad}};
    for (const Source& source : sources) {
      std::string bytes;
      try {
        if (decodeMain && &source == sources) {
          Decoded decoded = decodeMain();
          bytes = std::move(decoded.bytes);
          data = std::move(decoded.data);
          CheckDecoded(*data, source.path);
        } else {
          bytes = ReadFile(source.path);
          Decode(bytes, *data, source.path);
        }
      } catch (const std::exception& error) {
        Warn(source.brokenEvent, fmt::format("{} : {}", name, error.what()));
        data = make();
        continue;
      }
      if (source.counter) getWarning::AddSaveErrorCount(*source.counter);
      // The load copy is not copied onto itself.
      if (source.counter == ErrorType::OnLoad) return {std::move(data), std::nullopt};
      return {std::move(data), std::move(bytes)};
    }
    getWarning::AddSaveErrorCount(ErrorType::NoData);
  }
  data->InitSet();
  return {std::move(data), std::nullopt};
}

void SaveManager::Decode(std::string_view bytes, SaveData& newObject, std::string_view sourceName) {
  if (sourceName.empty()) sourceName = newObject.ClassName();
  DecodeText(bytes, newObject, sourceName);
  CheckDecoded(newObject, sourceName);
}

void SaveManager::DecodeText(std::string_view bytes, SaveData& newObject,
                             std::string_view sourceName) {
  std::string text;
  try {
    if (bytes.size() > kMaxFileBytes) throw DataError("the file is too long");
    text = CryptoManager::Decrypt(bytes);
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}: {}", sourceName, error.what()));
  }
  // The reader names the file in its own errors.
  SaveDataConverter::ReadInto(text, newObject, sourceName);
}

void SaveManager::CheckDecoded(const SaveData& newObject, std::string_view sourceName) {
  try {
    newObject.Check(SaveLimits::Current());
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", sourceName, error.what()));
  }
}

std::string SaveManager::Encode(const SaveData& snapshot) {
  try {
    snapshot.Check(SaveLimits::Current());
  } catch (const DataError& error) {
    throw DataError(fmt::format("{} would not load again: {}", snapshot.ClassName(), error.what()));
  }
  return CryptoManager::Encrypt(SaveDataConverter::FromClassToStr(snapshot));
}

bool SaveManager::Save(std::span<const SaveData* const> objects) {
  try {
    FileWriter::Run(MakeWriteJob(TakeSnapshots(objects), {}));
    return true;
  } catch (const FileError& error) {
    // Its message begins with the class whose file failed.
    Warn("pauseSaveError", error.what());
  } catch (const std::exception& error) {
    Warn("pauseSaveError", fmt::format("{} : {}", NamesOf(objects), error.what()));
  }
  return false;
}

Routine SaveManager::Save(std::vector<const SaveData*> objects, CancelToken token) {
  token.ThrowIfCancelled();
  for (int tries = 1;; ++tries) {
    try {
      co_await FileWriter::Post(MakeWriteJob(TakeSnapshots(objects), token));
      co_return;
    } catch (const Cancelled&) {
      Warn("cancel", NamesOf(objects));
      co_return;
    } catch (const std::invalid_argument&) {
      CountRetry();
      if (tries == kMaxSaveTries) throw;
    }
  }
}

void SaveManager::TryAutoSave() {
  if (Clock::RealNow() - *preSaveTime <= kAutoSaveInterval || !GameManager::HasEntity()) return;
  *preSaveTime = Clock::RealNow();
  GameManager::Entity().SaveInBackground();
}

}  // namespace game
