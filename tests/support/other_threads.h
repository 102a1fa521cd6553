#pragma once

#include <chrono>
#include <thread>

#include "platform/runtime/frame_loop.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// Runs frames in which no virtual time passes until other threads have made the condition true, so that a busy
/// machine causes no time-out. Throws if they never do.
void StepUntil(auto isDone) {
  const auto patience = std::chrono::steady_clock::now() + 30s;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > patience) throw TimeoutError("The test waited in vain");
    FrameLoop::Current().Step({});
    std::this_thread::sleep_for(200us);
  }
}

/// The result of a task that waits for another thread.
template <class T>
T Finish(Task<T> task) {
  StepUntil([&] { return task.IsDone(); });
  return task.Result();
}

}  // namespace pelmar
