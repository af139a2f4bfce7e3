#include "support/virtual_display.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/tied_process.hpp"

namespace engine {
namespace {

/// The size of the desktop that a window takes its share of.
constexpr const char* kScreen = "1920x1080x24";
/// Where the display writes its number.
constexpr int kNumberOut = 3;

}  // namespace

VirtualDisplay::VirtualDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("No pipe for the display");
  // It keeps no other file of ours open: one that outlived a process that crashed would hold
  // the locks that were taken on them, for as long as it ran. It ends with the thread that
  // started it, and cleans up after itself.
  try {
    id_ = StartTied({"Xvfb", "-displayfd", std::to_string(kNumberOut), "-screen", "0", kScreen,
                     "-nolisten", "tcp", "-noreset"},
                    {.passed = {{pipeEnds[1], kNumberOut}},
                     .written = {{"/dev/null", STDERR_FILENO}},
                     .closedFrom = kNumberOut + 1},
                    SIGTERM);
  } catch (const std::exception&) {
    id_ = 0;
  }
  close(pipeEnds[1]);
  std::string number;
  char byte = 0;
  while (id_ != 0 && read(pipeEnds[0], &byte, 1) == 1 && byte != '\n') number += byte;
  close(pipeEnds[0]);
  if (number.empty()) {
    if (id_ != 0) waitpid(id_, nullptr, 0);
    id_ = 0;
    throw std::runtime_error("There is no display, and Xvfb cannot be started: run tools/setup.sh");
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (id_ == 0) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
  unsetenv("DISPLAY");
}

}  // namespace engine
