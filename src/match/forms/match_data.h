#pragma once

#include <string>
#include <vector>

#include "platform/runtime/json.h"

namespace pelmar {

/// One game event as it is stored and sent.
struct MatchDataEvent {
  /// The coded game state after the event.
  std::string SerializedGameData;
  std::string EventKey;
  std::string MatchUuid;

  MatchDataEvent() = default;
  /// Refuses an empty text; reading from JSON does not.
  MatchDataEvent(std::string matchUuid, std::string eventKey, std::string serializedGameData);

  static MatchDataEvent FromJson(const Json& json);
  Json ToJson() const;
  std::string ToString() const;
};

/// The current turn as it is stored and sent: the "match_data" of a match form.
struct MatchData {
  /// Oldest first.
  std::vector<MatchDataEvent> MatchDataEvents;
  bool IsTurnOpen = false;
  /// The user from whose side the states are seen. The empty text is the uuid of a player who is not signed in, so it
  /// differs from none.
  Option<std::string> CreatorUuid;

  static bool IsNullOrEmpty(const Option<MatchData>& matchData);

  static MatchData FromJson(const Json& json);
  Json ToJson() const;
  std::string ToString() const;
};

}  // namespace pelmar
