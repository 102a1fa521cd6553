#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/subscription.h"

namespace pelmar::detail {

/// What lies behind a Task: the work in progress, then its outcome. Ending it ends the work.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  /// The work is this coroutine, or whatever this subscription waits for.
  void Own(std::coroutine_handle<> coroutine) { _coroutine = coroutine; }
  void Own(Subscription wait) { _wait = std::move(wait); }

  bool IsDone() const { return _isDone; }
  void SetDone(std::exception_ptr error = nullptr);
  void RethrowError();

  /// Sets the one callback that `Notify` runs.
  void OnDone(std::function<void()> continuation) { _continuation = std::move(continuation); }
  void Notify();

  /// Has this coroutine go on once `awaited` is done. False when it need not stop at all.
  bool SuspendUntil(TaskState& awaited);

  /// The task is gone. A coroutine that is running just now is destroyed at its next wait.
  void Abandon();

 private:
  void Resume();

  std::coroutine_handle<> _coroutine;
  Subscription _wait;
  std::function<void()> _continuation;
  std::exception_ptr _unseenError;
  bool _isDone = false;
  bool _isAbandoned = false;
};

template <class T>
struct TaskStateOf : TaskState {
  std::optional<T> Value;
};

template <>
struct TaskStateOf<void> : TaskState {};

}  // namespace pelmar::detail
