/*
 * Builds the error for a failed dereference and tells a never-set handle from one whose target is
 * gone.
 */
#include "engine/base/ref.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void ThrowDeadRef(const char* where, bool wasSet) {
  throw std::logic_error(
      fmt::format("{} handle was used: {}", wasSet ? "A dead" : "An empty", where));
}

}  // namespace engine
