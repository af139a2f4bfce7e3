#pragma once

#include <fstream>
#include <string>

namespace game {

/// The resident memory of this process, in KiB.
inline long ResidentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    long kib = 0;
    if (word == "VmRSS:" && status >> kib) return kib;
  }
  return 0;
}

}  // namespace game
