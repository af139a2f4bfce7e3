#pragma once

#include <fstream>
#include <string>

namespace game {

/// The resident memory of a process, this one by default, in KiB.
inline long ResidentKib(const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string word; status >> word;) {
    long kib = 0;
    if (word == "VmRSS:" && status >> kib) return kib;
  }
  return 0;
}

}  // namespace game
