#pragma once

#include <deque>

#include "platform/runtime/time.h"

namespace pelmar {

struct EmotesSettings;

/// Keeps a player from flooding the opponent with emotes. Times are on the real clock.
class EmoteRateLimit {
 public:
  /// Counts an attempt, refused or not, and tells whether the emote may be sent.
  bool Allows(TimeSpan now, const EmotesSettings& settings);

 private:
  TimeSpan _lastEmoteTime{};
  std::deque<TimeSpan> _emoteTimes;
};

}  // namespace pelmar
