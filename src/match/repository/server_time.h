#pragma once

#include "match/forms/topic_message_multiplayer_match.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// The host server's clock, estimated as an offset to the device's. Only a more accurate sample changes it.
class ServerTime {
 public:
  using Fetch = Task<Option<TopicMessageMultiplayerMatch>>;

  DateTime Time() const;
  /// A moment on the device's clock, as the server's would tell it.
  DateTime Offset(DateTime dt) const { return dt + _offset; }

  /// Passes on the outcome of a fetch that has just begun. The quicker its answer, the more its time counts.
  Fetch Calibrate(Fetch fetch);
  void OnIncomingMessage(const TopicMessageMultiplayerMatch& form);
  /// A smaller accuracy is a better one.
  void RegisterServerTime(DateTime serverTime, TimeSpan accuracy);

 private:
  static constexpr TimeSpan kUncalibratedAccuracy = 10s;
  static constexpr TimeSpan kPushAccuracy = 5s;

  TimeSpan _offset{};
  TimeSpan _accuracy = kUncalibratedAccuracy;
};

}  // namespace pelmar
