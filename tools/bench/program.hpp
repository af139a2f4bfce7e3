#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A program in a process of its own, in the bench's display. What it prints comes through a pipe,
/// a line at a time; what it logs goes to a file. It is killed if it outlives this object.
class Program {
 public:
  /// `dataHome` holds the program's data folder.
  Program(std::vector<std::string> arguments, const std::string& dataHome,
          const std::string& logPath);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Reads lines until one begins with `word`, and returns what follows it. Throws when the
  /// program ends first or stays silent for `seconds`.
  std::string Await(std::string_view word, double seconds = 60);
  /// Of all its threads, from its start.
  double CpuMs() const;
  /// Its resident memory now.
  double ResidentMib() const;
  /// Whether it has not ended yet.
  bool Running();
  /// Milliseconds from the start of the process.
  double Age() const;

 private:
  std::string ReadLine(double seconds);

  pid_t id_ = 0;
  int output_ = -1;
  std::string pending_;
  std::string logPath_;
  double started_ = 0;
};

/// Milliseconds of the steady clock.
double NowMs();

}  // namespace game
