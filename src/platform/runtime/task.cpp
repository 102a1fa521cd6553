/*
 * Supplies waits, joins and the scope that holds unawaited tasks. A wait is a bare state that a
 * frame loop callback finishes. Joins are coroutines that await their tasks in turn, and the timed
 * one races a plain join against a timer for a single outcome.
 */
#include "platform/runtime/task.h"

#include <algorithm>

#include "platform/runtime/completion_source.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

Task<> DelayOn(Clock clock, TimeSpan delay) {
  auto state = std::make_shared<detail::TaskStateOf<void>>();
  // The callback can use a plain pointer because the state owns the subscription: dropping the
  // state withdraws the callback.
  state->Own(FrameLoop::Current().After(delay, clock, [waiting = state.get()] {
    waiting->SetDone();
    waiting->Notify();
  }));
  return Task<>(std::move(state));
}

Task<> ReportOutcome(Task<> task, CompletionSource<bool> outcome) {
  try {
    co_await task;
  } catch (...) {
    // An error that the outcome does not take is rethrown into this task's own state, which
    // reports it on destruction.
    if (!outcome.TrySetError(std::current_exception())) throw;
  }
  outcome.TrySetResult(true);
}

}  // namespace

void TaskScope::Start(Task<> task) {
  // A task that is already done would never call back, and so would never leave the list.
  if (!task._state || task.IsDone()) return;
  task._state->OnDone([this, state = task._state.get()] {
    const auto held =
        std::ranges::find_if(_tasks, [state](const Task<>& other) { return other._state.get() == state; });
    if (held != _tasks.end()) _tasks.erase(held);
  });
  _tasks.push_back(std::move(task));
}

// The list is emptied before any task is destroyed, so destructors that reach this scope find a
// consistent one.
void TaskScope::CancelAll() { const auto cancelled = std::exchange(_tasks, {}); }

Task<> Delay(TimeSpan delay) { return DelayOn(Clock::Game, delay); }

Task<> DelayRealtime(TimeSpan delay) { return DelayOn(Clock::Real, delay); }

Task<> NextFrame() { return DelayOn(Clock::Real, TimeSpan::zero()); }

Task<> WhenAll(std::vector<Task<>> tasks) {
  // The tasks have started before this call, so an error in the third shows only once the first
  // two are done.
  for (auto& task : tasks) co_await task;
}

Task<bool> WhenAll(std::vector<Task<>> tasks, TimeSpan timeout, TaskScope& late) {
  CompletionSource<bool> outcome;
  // `late` owns the join and with it the tasks, so returning at the time limit does not cancel
  // them.
  late.Start(ReportOutcome(WhenAll(std::move(tasks)), outcome));
  const auto limit = FrameLoop::Current().After(timeout, Clock::Game, [outcome] { outcome.TrySetResult(false); });
  auto decided = outcome.GetTask();
  const bool isInTime = co_await decided;
  co_return isInTime;
}

Task<> CompletedTask() { co_return; }

}  // namespace pelmar
