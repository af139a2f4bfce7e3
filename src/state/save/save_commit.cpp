#include "state/save/save_commit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

#include "engine/storage/files.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr char kGenerationMark = '~';
constexpr std::string_view kRecordName = "SaveCommit";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr size_t kGenerationDigits = 16;
/// A record names a generation and at most the ten classes: far below this.
constexpr size_t kLongestRecord = 4096;

/// Random, so that a record left from any earlier run can never name files of a later one.
std::string NewGeneration() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return fmt::format("{:0{}x}", random(), kGenerationDigits);
}

/// The main file and the backup of a class.
std::array<std::string, 2> PathsOf(const std::string& folder, std::string_view className) {
  const std::string main = SaveManager::FileIn(folder, className);
  return {main, main + std::string(SaveManager::kBackUpSuffix)};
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

bool IsGeneration(std::string_view text) {
  return text.size() == kGenerationDigits &&
         std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

/// Names that are not among the save classes are ignored: they could point anywhere. A record
/// whose generation is not one that a commit makes gives none.
Record Parse(const std::string& text) {
  Record record;
  std::istringstream lines(text);
  std::getline(lines, record.generation);
  if (!IsGeneration(record.generation)) return {};
  for (std::string name; std::getline(lines, name);) {
    if (std::ranges::find(SaveManager::kClassNames, name) != SaveManager::kClassNames.end()) {
      record.classNames.push_back(name);
    }
  }
  return record;
}

/// Each file of a committed generation that is not in place yet, and the place that it goes to.
std::vector<std::pair<std::string, std::string>> MovesOf(const std::string& folder,
                                                         const Record& record) {
  std::vector<std::pair<std::string, std::string>> moves;
  for (const std::string& name : record.classNames) {
    for (const std::string& path : PathsOf(folder, name)) {
      std::string staged = SaveCommit::StagedPath(path, record.generation);
      if (Files::Exists(staged)) moves.emplace_back(std::move(staged), path);
    }
  }
  return moves;
}

/// Moves the files of a committed generation into place, then removes its record.
void Apply(const std::string& folder, const Record& record) {
  Files::RenameAll(MovesOf(folder, record));
  Files::Remove(SaveCommit::RecordPath(folder));
}

/// No commit writes a record that is not a short regular file: anything else in its place is
/// damage, which would otherwise stop every later commit.
bool IsDamagedRecord(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error) return false;  // Unknown: reading it says more.
  if (!std::filesystem::is_regular_file(status)) return true;
  const auto size = std::filesystem::file_size(path, error);
  return !error && size > kLongestRecord;
}

/// The commit whose record is there, if any.
std::optional<Record> Pending(const std::string& folder) {
  const std::string path = SaveCommit::RecordPath(folder);
  if (!Files::Exists(path) || IsDamagedRecord(path)) return std::nullopt;
  Record record = Parse(Files::Read(path, kLongestRecord));
  if (record.generation.empty()) return std::nullopt;
  return record;
}

void FinishPending(const std::string& folder) {
  if (const auto record = Pending(folder)) return Apply(folder, *record);
  // One without a generation was cut while it was written, or damaged since.
  const std::string path = SaveCommit::RecordPath(folder);
  if (!Files::Exists(path)) return;
  if (IsDamagedRecord(path)) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  Files::Remove(path);
}

/// Files of a generation that was never committed, and temporary files of a write that was cut.
bool IsLeftOver(std::string_view name) {
  const bool ours = name.starts_with("SaveData") || name.starts_with(kRecordName);
  return ours && (name.find(kGenerationMark) != name.npos || name.ends_with(kTemporarySuffix));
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

std::string SaveCommit::RecordPath(const std::string& folder) {
  return SaveManager::FileIn(folder, kRecordName);
}

std::string SaveCommit::StagedPath(const std::string& path, const std::string& generation) {
  return fmt::format("{}{}{}", path, kGenerationMark, generation);
}

void SaveCommit::Write(const std::string& folder, const std::vector<File>& files,
                       const CancelToken& token) {
  Files::CreateFolder(folder);
  FinishPending(folder);
  Record record{NewGeneration(), {}};
  std::vector<std::string> written;
  try {
    for (const File& file : files) {
      token.ThrowIfCancelled();
      for (const std::string& path : PathsOf(folder, file.className)) {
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
    written.insert(written.begin(), RecordPath(folder));
    try {
      Files::Replace(RecordPath(folder), ToText(record));
    } catch (const FileError& error) {
      throw FileError(fmt::format("{} : {}", kRecordName, error.what()));
    }
  } catch (...) {
    RemoveQuietly(written);
    throw;
  }
  try {
    Apply(folder, record);
  } catch (const FileError&) {
    return;  // Committed: the record finishes it.
  }
}

std::map<std::string, std::string> SaveCommit::PendingReads(const std::string& folder) {
  std::map<std::string, std::string> reads;
  try {
    if (const auto record = Pending(folder)) {
      for (auto& [staged, path] : MovesOf(folder, *record)) reads[path] = std::move(staged);
    }
  } catch (const FileError&) {
    return {};  // Nothing can be known of it: the files in place are read as they are.
  }
  return reads;
}

void SaveCommit::Recover(const std::string& folder) {
  FinishPending(folder);
  for (const std::string& name : Files::List(folder)) {
    if (IsLeftOver(name)) Files::Remove(SaveManager::FileIn(folder, name));
  }
}

}  // namespace game
