#pragma once

#include <functional>
#include <memory>

#include "engine/time/task.hpp"

namespace engine {

class Component;
struct RunningRoutine;

/// What a routine waits for with `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Scaled, Real, EndOfFrame, Condition };

  Kind kind = Kind::Real;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}
};

Wait NextFrame();
/// Resumes after this frame has been drawn.
Wait EndOfFrame();
/// Scaled time. Any timed wait, even of 0, lasts at least to the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Names a started routine. An empty or ended handle is safe to stop and to await.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait and ends there.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

/// Starts a task that belongs to the run and not to a component; a failure is logged.
RoutineHandle StartDetached(Routine task);

/// The scheduler, for `Component` and the frame loop.
namespace routines {

enum class Life { WhileShown, WhileAlive };

RoutineHandle Start(Routine routine, Component& owner, Life life);
void Tick();
void TickEndOfFrame();
void Clear();

}  // namespace routines
}  // namespace engine
