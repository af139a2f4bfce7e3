#pragma once

#include <string>

namespace engine {

/// Keeps a folder to one holder at a time. Two games on one data folder would each save over the
/// other's progress. The system lets go of the lock however the process ends.
class FolderLock {
 public:
  /// Throws FileError when another holds it. A file system without locks is no error.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace engine
