#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/runtime/task.h"

namespace pelmar {

/// How often an operation is tried, and how long to wait between the attempts.
struct RetryOptions {
  /// One attempt is always made.
  int MaxAttempts = 1;
  /// In seconds.
  float BaseDelay = 0;
  bool ExponentialBackoff = false;

  /// The seconds to wait after that failed attempt, counted from 1.
  float GetDelay(int iteration) const;
};

/// Runs an operation again after a failure, waiting in game time between the attempts.
namespace Dispatch {

using RetryIf = std::function<bool(const std::exception&)>;
using OnRetry = std::function<void(const std::exception&)>;

Task<> WaitAfterAttempt(const RetryOptions& options, int attempt);

/// `func` gives a task. The result fails with the last attempt's error, or with the first that `retryIf` refuses.
template <class Func, class Attempt = std::invoke_result_t<Func&>>
Attempt RetryAsync(Func func, RetryOptions options, RetryIf retryIf = {}, OnRetry onRetry = {}) {
  for (int attempt = 1;; ++attempt) {
    try {
      auto task = func();
      if constexpr (std::is_same_v<Attempt, Task<>>) {
        co_await task;
        co_return;
      } else {
        auto result = co_await task;
        co_return result;
      }
    } catch (const std::exception& error) {
      if (attempt >= options.MaxAttempts || (retryIf && !retryIf(error))) throw;
      if (onRetry) onRetry(error);
    }
    auto pause = WaitAfterAttempt(options, attempt);
    co_await pause;
  }
}

/// The same for a `func` that does its work before it returns.
template <class Func, class Result = std::invoke_result_t<Func&>>
Task<Result> Retry(Func func, RetryOptions options, RetryIf retryIf = {}, OnRetry onRetry = {}) {
  auto attempt = [func = std::move(func)]() mutable {
    if constexpr (std::is_void_v<Result>) {
      func();
      return CompletedTask();
    } else {
      return CompletedTask(func());
    }
  };
  return RetryAsync(std::move(attempt), options, std::move(retryIf), std::move(onRetry));
}

}  // namespace Dispatch
}  // namespace pelmar
