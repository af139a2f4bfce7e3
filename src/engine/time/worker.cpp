/*
 * Runs posted steps in order, on one thread per lane or, in stepped mode, on the thread that calls
 * Finish. A step's outcome travels through a shared future, which Await polls once a frame so that
 * the main thread never blocks on it. One mutex guards the queue and its flags, and one condition
 * variable announces each change.
 */
#include "engine/time/worker.hpp"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/base/run.hpp"
#include "engine/time/routine.hpp"

namespace engine {
namespace {

// Chosen by the host, so it outlives a run.
bool& Stepped() {
  static bool stepped = false;
  return stepped;
}

class StepQueue {
 public:
  ~StepQueue() {
    // Steps still waiting are run, not dropped; Serve quits as soon as it sees `closing_`.
    Finish();
    if (!thread_.joinable()) return;
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  std::shared_future<void> Post(Worker::Step step) {
    const std::lock_guard lock(mutex_);
    if (!Stepped() && !thread_.joinable()) thread_ = std::thread([this] { Serve(); });
    // The step is released as soon as it has run: it may hold a large copy of the game's state.
    waiting_.emplace_back([step = std::move(step)]() mutable { std::exchange(step, nullptr)(); });
    changed_.notify_all();
    // The lock is still held, so the last entry is surely the step just posted.
    return waiting_.back().get_future();
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    while (!thread_.joinable() && !waiting_.empty()) TakeNext(lock);
    // `busy_` covers the step that has left the queue but is still running.
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (closing_) return;
      TakeNext(lock);
    }
  }

  void TakeNext(std::unique_lock<std::mutex>& lock) {
    auto step = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    // Unlocked while the step runs, so others can post meanwhile. The packaged task catches what
    // the step throws, so the lock is always taken again.
    lock.unlock();
    step();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::packaged_task<void()>> waiting_;
  bool busy_ = false;
  bool closing_ = false;
  std::thread thread_;
};

StepQueue& QueueOf(Worker::Lane lane) {
  // The array needs one queue for each value of Lane.
  return RunLocal<std::array<StepQueue, 2>>()[static_cast<int>(lane)];
}

Routine Await(std::shared_future<void> done) {
  co_await Until(
      [&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // Throws the step's exception into the awaiting coroutine.
  done.get();
}

}  // namespace

// The step is queued while the argument is evaluated, before the lazy Await starts, so it runs
// even if the task is never awaited.
Routine Worker::Post(Lane lane, Step step) { return Await(QueueOf(lane).Post(std::move(step))); }

void Worker::Run(Lane lane, Step step) {
  const auto done = QueueOf(lane).Post(std::move(step));
  // Without this a stepped lane, which has no thread, would leave the next line waiting forever.
  Finish(lane);
  done.get();
}

void Worker::Finish(Lane lane) { QueueOf(lane).Finish(); }

void Worker::SetStepped(bool stepped) { Stepped() = stepped; }

bool Worker::IsStepped() { return Stepped(); }

void Worker::Tick() {
  if (!Stepped()) return;
  Finish(Lane::General);
  Finish(Lane::Files);
}

}  // namespace engine
