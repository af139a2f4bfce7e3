#pragma once

#include "engine/time/worker.hpp"

namespace engine {

/// The one writer of saves and preferences. Jobs run one at a time in the order they were given,
/// so a job that carries a copy of the state taken when it was given can never overwrite a newer
/// one. Main thread only; a job follows the rules of a Worker step.
class FileWriter {
 public:
  /// Queues the job now. The task only waits for it, and throws what the job threw.
  static Routine Post(Worker::Step job) {
    return Worker::Post(Worker::Lane::Files, std::move(job));
  }
  /// Blocks until the earlier jobs and then this one are done, and throws what it threw.
  static void Run(Worker::Step job) { Worker::Run(Worker::Lane::Files, std::move(job)); }
  /// Blocks until every job is done.
  static void Finish() { Worker::Finish(Worker::Lane::Files); }
};

}  // namespace engine
