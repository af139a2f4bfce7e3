#include "state/save/save_commit.hpp"

#include <fmt/format.h>

#include <random>
#include <set>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr char kGenerationMark = '~';
constexpr std::string_view kRecordName = "SaveCommit";
constexpr std::string_view kTemporarySuffix = ".tmp";

/// Random, so that a record left from any earlier run can never name files of a later one.
std::string NewGeneration() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return fmt::format("{:016x}", random());
}

std::set<std::string, std::less<>> ClassNames() {
  std::set<std::string, std::less<>> names;
  for (const SaveData* saveData : SaveManager::All()) names.emplace(saveData->ClassName());
  return names;
}

/// The main file and the backup of a class.
std::array<std::string, 2> PathsOf(std::string_view className) {
  return {SaveManager::GetFileName(className), SaveManager::GetFileNameBackUp(className)};
}

struct Record {
  std::string generation;
  std::vector<std::string> classNames;
};

std::string ToText(const Record& record) {
  std::string text = record.generation + '\n';
  for (const std::string& name : record.classNames) text += name + '\n';
  return text;
}

/// Names that are not among the save classes are ignored: they could point anywhere.
Record Parse(const std::string& text) {
  Record record;
  std::istringstream lines(text);
  std::getline(lines, record.generation);
  const auto known = ClassNames();
  for (std::string name; std::getline(lines, name);) {
    if (known.contains(name)) record.classNames.push_back(name);
  }
  return record;
}

/// Moves the files of a committed generation into place, then removes its record.
void Apply(const Record& record) {
  std::vector<std::pair<std::string, std::string>> moves;
  for (const std::string& name : record.classNames) {
    for (const std::string& path : PathsOf(name)) {
      const std::string staged = SaveCommit::StagedPath(path, record.generation);
      if (Files::Exists(staged)) moves.emplace_back(staged, path);
    }
  }
  Files::RenameAll(moves);
  Files::Remove(SaveCommit::RecordPath());
}

void FinishPending() {
  const std::string path = SaveCommit::RecordPath();
  if (!Files::Exists(path)) return;
  const Record record = Parse(Files::Read(path));
  if (record.generation.empty()) return Files::Remove(path);
  Apply(record);
}

/// Files of a generation that was never committed, and temporary files of a write that was cut.
bool IsLeftOver(std::string_view name) {
  const bool ours = name.starts_with("SaveData") || name.starts_with(kRecordName);
  return ours && (name.find(kGenerationMark) != name.npos || name.ends_with(kTemporarySuffix));
}

void RemoveLeftOvers() {
  for (const std::string& name : Files::List(*SaveManager::appPersistentDataPath)) {
    if (IsLeftOver(name))
      Files::Remove(fmt::format("{}/{}", *SaveManager::appPersistentDataPath, name));
  }
}

void RemoveQuietly(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    try {
      Files::Remove(path);
    } catch (const FileError&) {
      continue;  // Never committed, so never read; the next start removes it.
    }
  }
}

}  // namespace

std::string SaveCommit::RecordPath() { return SaveManager::GetFileName(kRecordName); }

std::string SaveCommit::StagedPath(const std::string& path, const std::string& generation) {
  return fmt::format("{}{}{}", path, kGenerationMark, generation);
}

void SaveCommit::Write(const std::vector<File>& files, const CancelToken& token) {
  FinishPending();
  Record record{NewGeneration(), {}};
  std::vector<std::string> written;
  try {
    for (const File& file : files) {
      token.ThrowIfCancelled();
      for (const std::string& path : PathsOf(file.className)) {
        written.push_back(StagedPath(path, record.generation));
        try {
          Files::WriteSynced(written.back(), file.bytes);
        } catch (const FileError& error) {
          throw FileError(fmt::format("{} : {}", file.className, error.what()));
        }
      }
      record.classNames.push_back(file.className);
    }
    token.ThrowIfCancelled();
    // The record may be in place although its folder could not be synced.
    written.insert(written.begin(), RecordPath());
    try {
      Files::Replace(RecordPath(), ToText(record));
    } catch (const FileError& error) {
      throw FileError(fmt::format("{} : {}", kRecordName, error.what()));
    }
  } catch (...) {
    RemoveQuietly(written);
    throw;
  }
  try {
    Apply(record);
  } catch (const FileError&) {
    return;  // Committed: the record finishes it.
  }
}

void SaveCommit::Recover() {
  try {
    FileWriter::Run([] {
      FinishPending();
      RemoveLeftOvers();
    });
  } catch (const FileError& error) {
    Log::Warning(fmt::format("saveLog : commitRecoveryError : {}", error.what()));
  }
}

}  // namespace game
