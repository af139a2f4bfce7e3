/*
 * Runs a program as a child process for measurement, reading what it prints and its figures under
 * /proc. The constructor ties the child's standard output to a pipe and its standard error to a
 * log file. Await draws lines through ReadLine, which keeps bytes past the current line in
 * pending_ for the next call, and both throw with the end of the log. A nonzero id_ means a child
 * not yet reaped, so the destructor kills and reaps only then.
 */
#include "program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "resident.hpp"
#include "support/tied_process.hpp"

namespace game {
namespace {

std::string Tail(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  return all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
}

}  // namespace

double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Program::Program(std::vector<std::string> arguments, const std::string& dataHome,
                 const std::string& logPath)
    : logPath_(logPath) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for " + arguments[0]);
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  started_ = NowMs();
  try {
    id_ = engine::StartTied(arguments, {.passed = {{pipeEnds[1], STDOUT_FILENO}},
                                        .written = {{logPath, STDERR_FILENO}}});
  } catch (...) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw;
  }
  // With this copy of the write end left open, read would never report the end of the child's
  // output.
  close(pipeEnds[1]);
  output_ = pipeEnds[0];
}

Program::~Program() {
  if (id_ != 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  if (output_ >= 0) close(output_);
}

bool Program::Running() {
  // A successful waitpid also reaps the child, after which the system may reuse its id, so id_
  // must be cleared.
  if (id_ != 0 && waitpid(id_, nullptr, WNOHANG) == id_) id_ = 0;
  return id_ != 0;
}

std::string Program::Await(std::string_view word, double seconds) {
  // One deadline covers the whole wait, so lines that do not match use up its time.
  const double end = NowMs() + seconds * 1000;
  for (;;) {
    const std::string line = ReadLine((end - NowMs()) / 1000);
    // The separator after the word is dropped as well: "ready 12" awaited as "ready" gives "12",
    // and a bare "ready" gives an empty text.
    if (line.starts_with(word)) return line.substr(std::min(line.size(), word.size() + 1));
  }
}

std::string Program::ReadLine(double seconds) {
  const double end = NowMs() + seconds * 1000;
  for (;;) {
    if (const size_t newline = pending_.find('\n'); newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return line;
    }
    pollfd wait{output_, POLLIN, 0};
    const int left = static_cast<int>(end - NowMs());
    char bytes[512];
    const ssize_t count =
        left > 0 && poll(&wait, 1, left) > 0 ? read(output_, bytes, sizeof bytes) : -1;
    if (count <= 0) {
      throw std::runtime_error((left > 0 && count == 0
                                    ? "The program ended early. Its log ends:\n"
                                    : "The program kept silent too long. Its log ends:\n") +
                               Tail(logPath_));
    }
    pending_.append(bytes, count);
  }
}

double Program::CpuMs() const {
  double nanoseconds = 0;
  const auto tasks = std::filesystem::path("/proc") / std::to_string(id_) / "task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    // The first number in schedstat is the thread's time on a CPU in nanoseconds.
    std::ifstream stats(task.path() / "schedstat");
    double onCpu = 0;
    if (stats >> onCpu) nanoseconds += onCpu;
  }
  return nanoseconds / 1e6;
}

double Program::ResidentMib() const {
  return static_cast<double>(ResidentKib(std::to_string(id_))) / 1024;
}

double Program::Age() const { return NowMs() - started_; }

}  // namespace game
