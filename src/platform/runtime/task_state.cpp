/*
 * Links a waiting coroutine to the task it awaits. Suspending leaves a callback on the awaited
 * state, whose `Notify` resumes the waiter. A waiter that thereby finishes notifies its own
 * waiter, so completion climbs the chain.
 */
#include "platform/runtime/task_state.h"

#include "platform/runtime/errors.h"

namespace pelmar::detail {

TaskState::~TaskState() {
  if (_coroutine) _coroutine.destroy();
  if (_unseenError) ReportUnhandled(_unseenError);
}

void TaskState::SetDone(std::exception_ptr error) {
  _isDone = true;
  _unseenError = std::move(error);
}

void TaskState::RethrowError() {
  if (_unseenError) std::rethrow_exception(std::exchange(_unseenError, nullptr));
}

void TaskState::Notify() {
  // The continuation may drop the last Task that holds this state.
  const auto keepAlive = shared_from_this();
  if (const auto continuation = std::exchange(_continuation, nullptr)) continuation();
}

bool TaskState::SuspendUntil(TaskState& awaited) {
  // Stops without registering a callback, so nothing resumes an abandoned coroutine.
  if (_isAbandoned) return true;
  if (awaited.IsDone()) return false;
  // A weak pointer lets a cancelled waiter go; once locked, it keeps the waiter alive throughout
  // `Resume`.
  awaited.OnDone([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Resume();
  });
  return true;
}

void TaskState::Abandon() {
  _isAbandoned = true;
  _continuation = nullptr;
}

void TaskState::Resume() {
  _coroutine.resume();
  if (!_isDone) return;
  // The frame goes first, so the coroutine's parameters are destroyed before its waiter continues.
  std::exchange(_coroutine, nullptr).destroy();
  Notify();
}

}  // namespace pelmar::detail
