#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/time/task.hpp"

namespace engine {

/// Runs steps off the main thread. Each lane is one thread that takes its steps in the order they
/// were posted. A step must own all that it touches: no scene, no log, no state of the run.
class Worker {
 public:
  using Step = std::function<void()>;
  enum class Lane { General, Files };

  /// Queues the step now. The task only waits for it, and throws what the step threw.
  static Routine Post(Lane lane, Step step);
  /// Blocks until the lane has taken its earlier steps and then this one.
  static void Run(Lane lane, Step step);
  /// Blocks until the lane is idle. The end of a run does the same.
  static void Finish(Lane lane);

  /// For tests, across runs: no threads, and every step is taken at the start of the next frame.
  static void SetStepped(bool stepped);
  static bool IsStepped();
  /// Only the frame loop calls it.
  static void Tick();
};

/// Computes a value on a worker and goes on with it on the main thread.
template <class Function>
Task<std::invoke_result_t<Function>> OnWorker(Function compute) {
  using Result = std::invoke_result_t<Function>;
  if constexpr (std::is_void_v<Result>) {
    co_await Worker::Post(Worker::Lane::General, std::move(compute));
  } else {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await Worker::Post(Worker::Lane::General,
                          [result, compute = std::move(compute)] { *result = compute(); });
    co_return std::move(**result);
  }
}

}  // namespace engine
