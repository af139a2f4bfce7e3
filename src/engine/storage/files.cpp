/*
 * Reads, writes and renames whole files through POSIX calls and turns their failures into
 * FileError. Replace makes new content last by a fixed order of steps: write a temporary file,
 * sync it, rename it, then sync the folder that holds the name. Steps named in FileStep ask
 * Faulted first, so a test rule can make them fail; that rule sits in one slot shared by all
 * threads behind a mutex.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr mode_t kOwnerOnly = 0600;
constexpr size_t kReadChunk = 1 << 16;

struct FaultSlot {
  std::mutex mutex;
  FileFaults::Rule rule;
};

FaultSlot& Faults() {
  static FaultSlot slot;
  return slot;
}

void SetFaultRule(FileFaults::Rule rule) {
  const std::lock_guard lock(Faults().mutex);
  Faults().rule = std::move(rule);
}

bool Faulted(FileStep step, const std::string& path) {
  const std::lock_guard lock(Faults().mutex);
  // The rule runs with the lock held and the mutex is not recursive, so a rule must not call an
  // operation that asks Faulted.
  if (!Faults().rule || !Faults().rule(step, path)) return false;
  // Fail takes errno by default, so a pretended failure is reported just like a real one.
  errno = step == FileStep::Write ? ENOSPC : EIO;
  return true;
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
  throw FileError(
      fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(code)));
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
    if (descriptor_ < 0) Fail("open", path);
  }
  ~OpenFile() { ::close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// The file may still grow while it is read, so the limit holds for what is read too.
  std::string ReadAll(size_t maxBytes) const {
    struct stat status{};
    if (::fstat(descriptor_, &status) != 0) Fail("read", path_);
    if (!S_ISREG(status.st_mode)) Refuse("it is not a regular file");
    if (static_cast<uintmax_t>(status.st_size) > maxBytes) TooLong(maxBytes);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    std::array<char, kReadChunk> chunk;
    while (const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size())) {
      // An interrupted read returns -1 with EINTR, which does not end the loop, so the read is
      // tried again.
      if (count < 0 && errno != EINTR) Fail("read", path_);
      if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
      if (bytes.size() > maxBytes) TooLong(maxBytes);
    }
    return bytes;
  }

  [[noreturn]] void Refuse(std::string_view reason) const {
    throw FileError(fmt::format("Cannot read {}: {}", path_, reason));
  }
  [[noreturn]] void TooLong(size_t maxBytes) const {
    Refuse(fmt::format("it is longer than {} bytes", maxBytes));
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_);
      // The system may take fewer bytes than offered: if it writes 4 of 10, the next round offers
      // the other 6.
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
  }

  void Sync(FileStep step) const {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (Faulted(step, path_) || (::fsync(descriptor_) != 0 && errno != EINVAL)) {
      Fail("sync", path_);
    }
  }

 private:
  std::string path_;
  int descriptor_;
};

void WriteAndSync(const std::string& path, std::string_view bytes) {
  if (Faulted(FileStep::Open, path)) Fail("open", path);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (Faulted(FileStep::Write, path)) {
    file.WriteAll(bytes.substr(0, bytes.size() / 2));
    // The code is passed by hand, since writing the first half may have changed the errno that
    // Faulted set.
    Fail("write", path, ENOSPC);
  }
  file.WriteAll(bytes);
  file.Sync(FileStep::Sync);
}

void SyncFolderOf(const std::string& path) {
  // A bare name such as "save.json" has an empty parent path, which cannot be opened; made
  // absolute, it gives the working folder.
  OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY)
      .Sync(FileStep::SyncFolder);
}

}  // namespace

bool Files::Exists(const std::string& path) {
  // ENOTDIR means that an earlier part of the path is no folder, so nothing can lie beneath it.
  // Other errors, such as a denied search, prove nothing.
  return ::access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string Files::Read(const std::string& path, size_t maxBytes) {
  if (Faulted(FileStep::Read, path)) Fail("read", path);
  // Opening a pipe for reading waits for a writer, unless it is opened without blocking.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(maxBytes);
}

void Files::Replace(const std::string& path, std::string_view bytes) {
  // It lies beside the target, which keeps the rename within one folder. A leftover from an
  // interrupted run is truncated when it is next written.
  const std::string temporary = path + std::string(kTemporarySuffix);
  try {
    WriteAndSync(temporary, bytes);
    Rename(temporary, path);
  } catch (const FileError&) {
    // The result of unlink is ignored, so the first error is the one passed on. If only the folder
    // sync failed, the rename has already used up the temporary name and the path holds the new
    // content.
    if (!Faulted(FileStep::Remove, temporary)) ::unlink(temporary.c_str());
    throw;
  }
}

void Files::WriteSynced(const std::string& path, std::string_view bytes) {
  WriteAndSync(path, bytes);
}

void Files::Copy(const std::string& from, const std::string& to) { Replace(to, Read(from)); }

void Files::Rename(const std::string& from, const std::string& to) {
  if (Faulted(FileStep::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0) {
    Fail("replace", to);
  }
  SyncFolderOf(to);
}

void Files::RenameAll(const std::vector<std::pair<std::string, std::string>>& moves) {
  for (const auto& [from, to] : moves) {
    if (Faulted(FileStep::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0) {
      Fail("replace", to);
    }
  }
  if (!moves.empty()) SyncFolderOf(moves.front().second);
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

void Files::Remove(const std::string& path) {
  if (Faulted(FileStep::Remove, path)) Fail("remove", path);
  if (::unlink(path.c_str()) == 0) {
    SyncFolderOf(path);
  } else if (errno != ENOENT) {
    Fail("remove", path);
  }
}

void Files::CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create the folder", path, error.value());
  // Creating a folder that already exists is no error even if it cannot be written, so access is
  // tested separately.
  if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) Fail("write to the folder", path);
}

FileFaults::FileFaults(Rule fails) { SetFaultRule(std::move(fails)); }

// This empties the slot and does not bring back an earlier rule, so the lives of two of these must
// not overlap.
FileFaults::~FileFaults() { SetFaultRule(nullptr); }

}  // namespace engine
