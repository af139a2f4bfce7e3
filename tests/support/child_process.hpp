#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

/// A program of ours in a process of its own, off the screen and silent, that keeps its data folder
/// under `dataHome`. It is killed if it outlives this object.
class ChildProcess {
 public:
  ChildProcess(std::vector<std::string> arguments, const std::string& dataHome);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal) const;
  /// Tells without waiting; the status is kept for Wait.
  bool HasEnded();
  /// Waits for the end. Gives the exit status, or minus the signal that ended it.
  int Wait();

 private:
  pid_t id_ = 0;
  int status_ = 0;
};

}  // namespace engine
