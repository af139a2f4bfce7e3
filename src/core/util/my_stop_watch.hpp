#pragma once

#include <chrono>
#include <string>

#include "core/game.hpp"
#include "engine/base/log.hpp"

namespace game {

/// For measuring while developing: `Stop` logs the milliseconds since the watch was made.
class MyStopWatch {
 public:
  void Stop() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    Log::Info(std::to_string(elapsed / std::chrono::milliseconds(1)) + "ms");
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace game
