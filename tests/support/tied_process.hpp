#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// How the files of a tied process are set up before its program starts. It keeps the others
/// that it inherits, as a child does, unless `closedFrom` says otherwise.
struct TiedFiles {
  /// Descriptors of ours, each under the number that it takes in the child.
  std::vector<std::pair<int, int>> passed;
  /// Files opened for writing from their start, each under the number that it takes.
  std::vector<std::pair<std::string, int>> written;
  /// Descriptors from this number up are closed; none are with -1.
  int closedFrom = -1;
};

/// Starts a program in a process of its own, which the system sends `deathSignal` when the thread
/// that started it ends, however that ends: a bench or a test that crashes or is killed leaves no
/// program of its running. `arguments` begin with the program's path, or a name looked up on the
/// PATH. Throws when the program cannot be started.
pid_t StartTied(const std::vector<std::string>& arguments, const TiedFiles& files,
                int deathSignal = SIGKILL);

}  // namespace engine
