/*
 * Works out the pause after a failed attempt and waits for it, rounded to whole milliseconds.
 */
#include "core/dispatch.h"

#include <chrono>
#include <cmath>

namespace pelmar {

float RetryOptions::GetDelay(int iteration) const {
  // Doubles from the second attempt on: a base of 0.5 gives 0.5, 1 and 2 seconds.
  return ExponentialBackoff ? std::ldexp(BaseDelay, iteration - 1) : BaseDelay;
}

Task<> Dispatch::WaitAfterAttempt(const RetryOptions& options, int attempt) {
  return Delay(std::chrono::round<std::chrono::milliseconds>(Seconds(options.GetDelay(attempt))));
}

}  // namespace pelmar
