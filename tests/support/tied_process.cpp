#include "support/tied_process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
  }
  return name;
}

/// In the child, which shares our memory until it execs and so makes only system calls: tells the
/// parent why the program did not start.
[[noreturn]] void Fail(int report) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
  _exit(127);
}

/// Closes the descriptors from `first` up, but for `kept`.
void CloseFrom(int first, int kept) {
  if (kept >= first) {
    if (kept > first) close_range(first, kept - 1, 0);
    close_range(kept + 1, ~0U, 0);
  } else {
    close_range(first, ~0U, 0);
  }
}

}  // namespace

pid_t StartTied(const std::vector<std::string>& arguments, const TiedFiles& files,
                int deathSignal) {
  const std::string program = FindProgram(arguments.front());
  std::vector<std::string> copies = arguments;
  std::vector<char*> words;
  for (std::string& argument : copies) words.push_back(argument.data());
  words.push_back(nullptr);
  // Says why the program did not start; an exec closes it unwritten.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for " + arguments[0]);

  const pid_t parent = getpid();
  // As quick as the system's own spawn, which cannot ask for the signal: the start of a program is
  // timed from here.
  const pid_t id = vfork();
  const int forkError = errno;
  if (id == 0) {
    // Had the parent ended before the request, the child would have been handed on already.
    if (prctl(PR_SET_PDEATHSIG, deathSignal) != 0 || getppid() != parent) _exit(127);
    for (const auto& [ours, theirs] : files.passed) {
      const bool kept = ours == theirs ? fcntl(theirs, F_SETFD, 0) == 0 : dup2(ours, theirs) >= 0;
      if (!kept) Fail(report[1]);
    }
    for (const auto& [path, theirs] : files.written) {
      const int opened = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (opened < 0) Fail(report[1]);
      if (opened != theirs && (dup2(opened, theirs) < 0 || close(opened) != 0)) Fail(report[1]);
    }
    if (files.closedFrom >= 0) CloseFrom(files.closedFrom, report[1]);
    execv(program.c_str(), words.data());
    Fail(report[1]);
  }
  close(report[1]);
  int error = 0;
  ssize_t got = 0;
  if (id > 0) {
    do {
      got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
  }
  close(report[0]);
  if (id < 0 || got > 0) {
    if (id > 0) waitpid(id, nullptr, 0);
    throw std::runtime_error(arguments.front() +
                             " cannot be started: " + std::strerror(id < 0 ? forkError : error));
  }
  return id;
}

}  // namespace engine
