/*
 * Spawns a program and follows it by its process id, which is zero once its end has been
 * collected. HasEnded and Wait both clear the id then, so a later Signal does nothing and a later
 * Wait gives the stored status again.
 */
#include "support/child_process.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace engine {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& dataHome) {
  // These are set in the calling process, whose environment the child receives, and they stay set
  // there afterwards.
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  if (posix_spawn(&id_, words.front(), nullptr, nullptr, words.data(), environ) != 0) {
    throw std::runtime_error(arguments.front() + " cannot be started");
  }
}

ChildProcess::~ChildProcess() {
  if (id_ == 0) return;
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) const {
  if (id_ != 0) kill(id_, signal);
}

bool ChildProcess::HasEnded() {
  if (id_ == 0) return true;
  if (waitpid(id_, &status_, WNOHANG) != id_) return false;
  id_ = 0;
  return true;
}

int ChildProcess::Wait() {
  if (id_ != 0) waitpid(std::exchange(id_, 0), &status_, 0);
  return WIFSIGNALED(status_) ? -WTERMSIG(status_) : WEXITSTATUS(status_);
}

}  // namespace engine
