#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/task_state.h"
#include "platform/runtime/time.h"

namespace pelmar {

template <class T>
class Task;

namespace detail {

template <class T>
struct PromiseBase {
  TaskStateOf<T>* State = nullptr;

  Task<T> get_return_object() {
    auto state = std::make_shared<TaskStateOf<T>>();
    State = state.get();
    using Promise = typename Task<T>::promise_type;
    State->Own(std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this)));
    return Task<T>(std::move(state));
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { State->SetDone(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase<T> {
  void return_value(T value) {
    this->State->Value.emplace(std::move(value));
    this->State->SetDone();
  }
};

template <>
struct Promise<void> : PromiseBase<void> {
  void return_void() { State->SetDone(); }
};

template <class T>
struct Awaiter {
  TaskStateOf<T>* State;

  bool await_ready() const noexcept { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return waiter.promise().State->SuspendUntil(*State);
  }

  T await_resume() const {
    State->RethrowError();
    if constexpr (!std::is_void_v<T>) return std::move(*State->Value);
  }
};

}  // namespace detail

/// Work that ends in a later frame. It starts at once, runs up to its first wait, and is cancelled when the Task is
/// destroyed: so await it, or give it to a TaskScope. An error that nobody awaits is reported on the console.
///
/// g++ 12 miscompiles temporaries around co_await. Name the task, then await it, once, in a statement of its own:
///
///     auto fetch = _repository.Fetch(uuid);
///     auto form = co_await fetch;
///
/// A coroutine takes its parameters by value and is never a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  /// No work yet: a place to assign a task to.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskStateOf<T>> state) : _state(std::move(state)) {}
  Task(Task&&) noexcept = default;
  ~Task() {
    if (_state) _state->Abandon();
  }

  /// Cancels the work that was held.
  Task& operator=(Task&& other) noexcept {
    const Task replaced(std::exchange(_state, std::move(other._state)));
    return *this;
  }

  bool IsDone() const { return _state && _state->IsDone(); }

  /// The value of a task that is done, or its error, for a caller that is no coroutine.
  T Result() {
    if (!IsDone()) throw InvalidOperationError("The task is not done.");
    return operator co_await().await_resume();
  }

  detail::Awaiter<T> operator co_await() & { return {_state.get()}; }
  void operator co_await() && = delete;

 private:
  friend class TaskScope;

  std::shared_ptr<detail::TaskStateOf<T>> _state;
};

/// Holds tasks that nobody awaits, and cancels them when it ends. Declare it last, so that it ends first.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { CancelAll(); }

  void Start(Task<> task);

  template <class T>
  void Start(Task<T> task) {
    Start(Discard(std::move(task)));
  }

  /// A task may cancel its own scope: it then stops at its next wait.
  void CancelAll();

 private:
  template <class T>
  static Task<> Discard(Task<T> task) {
    co_await task;
  }

  std::vector<Task<>> _tasks;
};

/// Waits in game time, which stands still while the game is paused.
Task<> Delay(TimeSpan delay);

/// Waits in real time, paused or not.
Task<> DelayRealtime(TimeSpan delay);

/// Waits one frame, paused or not.
Task<> NextFrame();

/// Waits for every task; fails with the first error in their order.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same for at most `timeout` of game time, and tells whether all were done by then. The late ones are not
/// cancelled: they go on in `late`, which must outlive the wait.
Task<bool> WhenAll(std::vector<Task<>> tasks, TimeSpan timeout, TaskScope& late);

/// A task that is already done.
Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
  co_return value;
}

/// A task that has already failed.
template <class T = void>
Task<T> FailedTask(std::exception_ptr error) {
  auto state = std::make_shared<detail::TaskStateOf<T>>();
  state->SetDone(std::move(error));
  return Task<T>(std::move(state));
}

}  // namespace pelmar
