#include "support/virtual_display.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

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
  std::vector<std::string> arguments{"Xvfb",      "-displayfd", std::to_string(kNumberOut),
                                     "-screen",   "0",          kScreen,
                                     "-nolisten", "tcp",        "-noreset"};
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // It keeps no other file of ours open: one that outlived a process that crashed would hold
  // the locks that were taken on them, for as long as it ran.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kNumberOut);
  posix_spawn_file_actions_addclosefrom_np(&actions, kNumberOut + 1);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failure = posix_spawnp(&id_, "Xvfb", &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string number;
  char byte = 0;
  while (failure == 0 && read(pipeEnds[0], &byte, 1) == 1 && byte != '\n') number += byte;
  close(pipeEnds[0]);
  if (failure != 0 || number.empty()) {
    if (failure == 0) waitpid(id_, nullptr, 0);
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
