/*
 * Reads the machine's clocks in 100 ns ticks, rounded down, and asks for the zone offset afresh on
 * each call.
 */
#include "platform/runtime/system_clock.h"

#include <ctime>

namespace pelmar::SystemClock {

TimeSpan Monotonic() { return std::chrono::floor<TimeSpan>(std::chrono::steady_clock::now().time_since_epoch()); }

DateTime UtcNow() { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan LocalOffset() {
  const auto now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Positive east of UTC, negative west, with daylight saving counted in.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace pelmar::SystemClock
