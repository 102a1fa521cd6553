#pragma once

#include <future>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/runtime/task.h"

namespace pelmar {

/// Runs a computation that is too long for a frame on a thread of its own, and gives its result or its error.
/// Ending the task does not wait for the thread, so `work` must own all that it touches.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> InBackground(Work work) {
  std::packaged_task<Result()> job(std::move(work));
  std::future<Result> outcome = job.get_future();
  std::thread(std::move(job)).detach();
  while (outcome.wait_for(TimeSpan::zero()) != std::future_status::ready) {
    auto frame = NextFrame();
    co_await frame;
  }
  co_return outcome.get();
}

}  // namespace pelmar
