#pragma once

#include "platform/runtime/console.h"

/// The lines of a driven game's console that tell of a fault in the game itself.
namespace pelmar::ConsoleFaults {

inline bool IsUnhandledError(const ConsoleLine& line) { return line.Text.starts_with("Unhandled error"); }

/// The animation queue has stalled, overflowed or lost count.
inline bool IsQueueFault(const ConsoleLine& line) {
  return line.IsError && line.Text.starts_with("REMOTE: AnimationQueue ");
}

}  // namespace pelmar::ConsoleFaults
