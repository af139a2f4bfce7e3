/*
 * Holds an exclusive flock on the folder's own descriptor for as long as that stays open.
 */
#include "engine/storage/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/files.hpp"

namespace engine {

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) throw FileError("Cannot open the folder " + folder);
  // Only EWOULDBLOCK means another holder; after other errors the object stands without a lock.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(descriptor_);
  throw FileError("The game is already running with the saves in " + folder);
}

FolderLock::~FolderLock() { ::close(descriptor_); }

}  // namespace engine
