#pragma once

#include <sys/types.h>

namespace engine {

/// Starts a virtual X display, of a desktop's size, for the windows of this process and of the
/// programs that it starts, unless there is a display already.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// Whether it started one of its own.
  bool Started() const { return id_ != 0; }

 private:
  pid_t id_ = 0;
};

}  // namespace engine
