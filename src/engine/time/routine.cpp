/*
 * Runs coroutines step by step from the frame loop. Launch lists a routine and runs it at once to
 * its first wait; later Tick resumes those that are due and frees the ended ones, while
 * TickEndOfFrame serves the waits for the end of the frame. A Wait finds its routine through the
 * scheduler's `current`, so it can be awaited only in code that Resume is running.
 */
#include "engine/time/routine.hpp"

#include <vector>

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/clock.hpp"

namespace engine {

struct RunningRoutine {
  explicit RunningRoutine(Routine body) : task(std::move(body)), resumePoint(task.handle_) {}

  bool IsRunning() const {
    // `owned` tells a routine whose owner is gone from a detached one, which never had an owner.
    if (ended || (owned && !owner)) return false;
    return !epoch || *epoch == owner->RoutineEpoch();
  }

  void Resume();
  bool IsDue();

  Routine task;
  // The innermost suspended coroutine, which may be a task that the routine awaits and not the
  // routine itself.
  std::coroutine_handle<> resumePoint;
  Wait wait;
  int64_t waitingSince = 0;
  Ref<Component> owner;
  std::optional<uint32_t> epoch;
  bool owned = false;
  bool ended = false;
};

namespace {

// Keeps a wait of a whole number of frames from lasting one frame more through rounding.
constexpr float kTimeSlack = 1e-5f;

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  RunningRoutine* current = nullptr;
};

RunStatic<Scheduler> scheduler;

RoutineHandle Launch(const std::shared_ptr<RunningRoutine>& routine) {
  scheduler->routines.push_back(routine);
  routine->Resume();
  return RoutineHandle(routine);
}

template <class Predicate>
void ResumeThose(Predicate isDue) {
  auto& routines = scheduler->routines;
  // The count is fixed first, so routines started during the pass aren't visited by it. Indexes
  // are used because such a start may reallocate the list.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.IsRunning() && isDue(routine)) routine.Resume();
  }
}

}  // namespace

void RunningRoutine::Resume() {
  // A routine may start another in the middle of its own step, so the outer one is put back
  // afterwards.
  RunningRoutine* outer = std::exchange(scheduler->current, this);
  resumePoint.resume();
  scheduler->current = outer;
  if (!task.handle_.done()) return;
  ended = true;
  // Rethrows what the body threw, if anything, inside Guarded.
  Guarded([this] { task.await_resume(); });
}

bool RunningRoutine::IsDue() {
  // A wait begun in this frame isn't due before the next one, which is what makes NextFrame a real
  // wait of 0 seconds.
  if (wait.kind == Wait::Kind::EndOfFrame || waitingSince == Clock::Frame()) return false;
  if (wait.kind == Wait::Kind::Condition) {
    try {
      return wait.condition();
    } catch (const std::exception& error) {
      Log::Exception(error);
      ended = true;
      return false;
    }
  }
  // The wait counts itself down: 0.1 seconds at 0.02 a frame end on the fifth frame, even if
  // rounding leaves a millionth over.
  wait.seconds -= wait.kind == Wait::Kind::Scaled ? Clock::Delta() : Clock::RealDelta();
  return wait.seconds <= kTimeSlack;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  RunningRoutine& routine = *scheduler->current;
  routine.resumePoint = waiter;
  routine.waitingSince = Clock::Frame();
  routine.wait = *this;
}

Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
Wait Seconds(float seconds) { return {.kind = Wait::Kind::Scaled, .seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.kind = Wait::Kind::Real, .seconds = seconds}; }

Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  // Only a mark, since the routine may be running right now. Its locals live until a later Tick
  // frees it.
  if (const auto routine = routine_.lock()) routine->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  // The condition keeps its own copy of the handle. An empty handle counts as not running, so
  // awaiting it goes on without a pause.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartDetached(Routine task) {
  return Launch(std::make_shared<RunningRoutine>(std::move(task)));
}

namespace routines {

RoutineHandle Start(Routine routine, Component& owner, Life life) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  running->owner = owner;
  running->owned = true;
  if (life == Life::WhileShown) running->epoch = owner.RoutineEpoch();
  return Launch(running);
}

void Tick() {
  ResumeThose([](RunningRoutine& routine) { return routine.IsDue(); });

  // Ended routines are freed outside the list, since their locals may start others as they go.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : scheduler->routines) {
    // Moving out leaves nulls, which are erased before `ended` is destroyed at the end of the
    // function.
    if (!routine->IsRunning()) ended.push_back(std::move(routine));
  }
  std::erase(scheduler->routines, nullptr);
}

void TickEndOfFrame() {
  ResumeThose([](RunningRoutine& routine) { return routine.wait.kind == Wait::Kind::EndOfFrame; });
}

// The list is already empty when the old routines are destroyed, so their destructors never see it
// half cleared.
void Clear() { std::exchange(scheduler->routines, {}); }

}  // namespace routines
}  // namespace engine
