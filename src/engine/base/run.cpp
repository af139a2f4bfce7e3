#include "engine/base/run.hpp"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
  static auto* resets = new std::vector<std::function<void()>>;
  return *resets;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EndRun() {
  // A destructor may bring another static back to life, which then registers again.
  while (!Resets().empty()) {
    const auto reset = std::move(Resets().back());
    Resets().pop_back();
    reset();
  }
}

}  // namespace engine
