/*
 * Defines a lazy coroutine whose Task object owns its frame. Awaiting one stores the caller in the
 * promise and jumps into the body; at its end the body jumps back to the caller, which then takes
 * the result or the exception out of the promise.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {
namespace detail {

struct PromiseBase {
  struct ResumeCaller {
    std::coroutine_handle<> caller;

    bool await_ready() const noexcept { return false; }
    // Returning the handle switches coroutines without nesting calls, so long chains of awaits
    // don't deepen the stack.
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  // Suspending at the end keeps the frame, so the result can still be read; the Task's destructor
  // frees it.
  ResumeCaller final_suspend() const noexcept { return {caller}; }
  void unhandled_exception() { failure = std::current_exception(); }
  void RethrowFailure() const {
    if (failure) std::rethrow_exception(failure);
  }

  // A task resumed directly has no caller; the no-op handle then returns control to whoever
  // resumed it.
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  // Moves the result out, so it can be taken once. It is empty after a failure, which is why
  // await_resume rethrows first.
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

/// A coroutine that does nothing until it is started or awaited; awaiting gives its result or
/// throws its exception. Take parameters by value, and never write one as a lambda.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  // The source is left null, so the frame is destroyed once.
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  T await_resume() {
    handle_.promise().RethrowFailure();
    return handle_.promise().Take();
  }

 private:
  friend struct RunningRoutine;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Routine = Task<void>;

}  // namespace engine
