#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole-file operations; contents are bytes held in strings. Every failure throws FileError.
/// Safe on any thread, but saves and preferences are only ever written inside a FileWriter job.
class Files {
 public:
  /// False only when there is certainly no such file: one that cannot be examined exists.
  static bool Exists(const std::string& path);
  /// Reads a regular file whole. Anything else, a folder, a pipe or a device, is refused without
  /// waiting for a writer, and so is a file longer than `maxBytes`, before any of it is read.
  static std::string Read(const std::string& path, size_t maxBytes = SIZE_MAX);
  /// Writes a temporary file, syncs it and renames it over `path`. Whatever fails, and wherever
  /// the process dies, `path` holds either its old content or the new.
  static void Replace(const std::string& path, std::string_view bytes);
  /// Writes and syncs `path` in place, for a file that nothing reads until it is renamed.
  static void WriteSynced(const std::string& path, std::string_view bytes);
  static void Copy(const std::string& from, const std::string& to);
  /// Atomic and durable; replaces `to`. Both must lie on one file system.
  static void Rename(const std::string& from, const std::string& to);
  /// Renames each pair in turn, each atomically, then makes them durable with one sync of the
  /// folder. All must lie in one folder.
  static void RenameAll(const std::vector<std::pair<std::string, std::string>>& moves);
  /// The names of the files in a folder; none when it cannot be read.
  static std::vector<std::string> List(const std::string& folder);
  /// A file that is not there is not an error.
  static void Remove(const std::string& path);
  /// Makes the folder and its parents, and makes sure that it can be written.
  static void CreateFolder(const std::string& path);
};

/// The steps that the operations of Files are made of.
enum class FileStep { Read, Open, Write, Sync, Rename, SyncFolder, Remove };

/// For tests: while one of these lives, `fails` is asked before every step, on the thread that
/// takes it. A failed Write leaves half of its bytes behind, as a full disk does. Failing one step
/// and every later one is what being killed at that step looks like.
class FileFaults {
 public:
  using Rule = std::function<bool(FileStep step, const std::string& path)>;

  explicit FileFaults(Rule fails);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
};

}  // namespace engine
