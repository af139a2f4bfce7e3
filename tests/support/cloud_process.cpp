/*
 * Runs the server program as a child and talks to it through pipes. Start reads the one line that
 * the server prints and takes the address from it, while Operate runs a second, short-lived
 * process on the same store and reads all its output. Both go through Launch, which leaves it to
 * the caller to reap the child.
 */
#include "support/cloud_process.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

struct Child {
  pid_t process;
  std::string firstLine;
};

/// Reads what the child prints up to its first line break, or to its end when `whole`.
Child Launch(std::vector<std::string> words, const std::string& input, bool whole = false) {
  words.insert(words.begin(),
               fs::read_symlink("/proc/self/exe").replace_filename("claydelver-cloud"));
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::array<int, 2> in;
  std::array<int, 2> out;
  // The input is written before there is a reader, so it must fit in the pipe's buffer. The write
  // end is closed before the fork, so that the child inherits no copy and meets the end of its
  // input.
  if (pipe(in.data()) != 0 || pipe(out.data()) != 0 ||
      write(in[1], input.data(), input.size()) < 0) {
    throw std::runtime_error("Cannot make pipes");
  }
  close(in[1]);
  Child child{fork(), ""};
  if (child.process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(1);
  }
  close(in[0]);
  // While the parent held this end open, the read below would never see the end of the output.
  close(out[1]);
  for (char letter = 0; read(out[0], &letter, 1) == 1 && (whole || letter != '\n');) {
    child.firstLine += letter;
  }
  if (whole && child.firstLine.ends_with('\n')) child.firstLine.pop_back();
  close(out[0]);
  return child;
}

}  // namespace

CloudProcess::CloudProcess(std::vector<std::string> serveOptions, std::string store)
    : folder_(fs::temp_directory_path() / "claydelver-cloud-XXXXXX"),
      store_(std::move(store)),
      serveOptions_(std::move(serveOptions)) {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make " + folder_);
  if (store_.empty()) store_ = folder_;
  Start();
}

CloudProcess::~CloudProcess() {
  Kill();
  fs::remove_all(folder_);
}

void CloudProcess::Start() {
  // The first start passes port 0, which asks the system for a free one. If the server then prints
  // an address ending in :40123, a later start passes 40123 and keeps the port.
  std::vector<std::string> words{store_, "serve", url_.substr(url_.rfind(':') + 1)};
  words.insert(words.end(), serveOptions_.begin(), serveOptions_.end());
  const Child child = Launch(words, "");
  if (child.firstLine.find("http") == std::string::npos) {
    throw std::runtime_error("The server did not start");
  }
  process_ = child.process;
  url_ = child.firstLine.substr(child.firstLine.find("http"));
}

void CloudProcess::Kill() {
  if (process_ == 0) return;
  kill(process_, SIGKILL);
  waitpid(std::exchange(process_, 0), nullptr, 0);
}

// The kernel still completes connections for the listening socket of a stopped process.
void CloudProcess::Freeze() const { kill(process_, SIGSTOP); }

void CloudProcess::Thaw() const { kill(process_, SIGCONT); }

std::string CloudProcess::Operate(const std::vector<std::string>& command,
                                  const std::string& input) const {
  std::vector<std::string> words{store_};
  words.insert(words.end(), command.begin(), command.end());
  const Child child = Launch(words, input, true);
  // Launch has already read to the end of the output; waiting first could hang on a full pipe.
  waitpid(child.process, nullptr, 0);
  return child.firstLine;
}

}  // namespace game
