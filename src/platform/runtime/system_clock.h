#pragma once

#include "platform/runtime/time.h"

/// The machine's own clocks. Only what steps the frame loop reads them; the game asks the loop.
namespace pelmar::SystemClock {

/// The time since some fixed moment; it never goes back.
TimeSpan Monotonic();

DateTime UtcNow();

/// What local time is ahead of UTC.
TimeSpan LocalOffset();

}  // namespace pelmar::SystemClock
