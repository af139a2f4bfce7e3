#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>

namespace engine {

/// How a task ends when its token was cancelled.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("The operation was cancelled") {}
};

/// Tells a task that its result is no longer wanted. Copies share one flag, which any thread may
/// read or set.
class CancelToken {
 public:
  void Cancel() const { *cancelled_ = true; }
  bool IsCancelled() const { return *cancelled_; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace engine
