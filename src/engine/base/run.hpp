#pragma once

#include <functional>

namespace engine {

/// Calls `reset` once, when the current run ends. Later registrations are called first.
void AtRunEnd(std::function<void()> reset);

/// Resets all that registered with the run. Hosts call `Scene::Shutdown`, which ends with this.
void EndRun();

/// A static variable that is made on first use and forgotten when the run ends, so that one process
/// can start, quit and start the game again. Declare it with static storage; main thread only.
template <class T>
class RunStatic {
 public:
  constexpr RunStatic() = default;
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  T& operator*() { return value_ ? *value_ : Make(); }
  T* operator->() { return &**this; }

 private:
  T& Make() {
    value_ = new T();
    AtRunEnd([this] {
      delete value_;
      value_ = nullptr;
    });
    return *value_;
  }

  T* value_ = nullptr;
};

/// The run's one default-constructed T.
template <class T>
T& RunLocal() {
  static constinit RunStatic<T> instance;
  return *instance;
}

}  // namespace engine
