/*
 * Keeps attempt times in a queue. Once it holds more than RateLimitCount, the new one included, an
 * emote passes only if the oldest is at least RateLimitTime seconds old.
 */
#include "scene/hud/emotes/emote_rate_limit.h"

#include <utility>

#include "services/emotes/emotes_settings.h"

namespace pelmar {

bool EmoteRateLimit::Allows(TimeSpan now, const EmotesSettings& settings) {
  if (now - _lastEmoteTime > std::chrono::seconds(settings.RateLimitResetTime)) _emoteTimes.clear();
  _emoteTimes.push_back(now);
  if (std::cmp_greater(_emoteTimes.size(), settings.RateLimitCount)) {
    if (now - _emoteTimes.front() < std::chrono::seconds(settings.RateLimitTime)) return false;
    _emoteTimes.pop_front();
  }
  _lastEmoteTime = now;
  return true;
}

}  // namespace pelmar
