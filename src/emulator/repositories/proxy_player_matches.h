#pragma once

#include <string>
#include <vector>

#include "core/records/multiplayer_match.h"
#include "match/forms/topic_message_multiplayer_match.h"

namespace pelmar {

/// A player's matches as the host lists them. A list that the reply lacks is nothing.
struct ProxyPlayerTMMatches {
  Option<std::vector<TopicMessageMultiplayerMatch>> activeMatches;
  Option<std::vector<TopicMessageMultiplayerMatch>> pastMatches;

  static ProxyPlayerTMMatches FromJson(const Json& json);
};

/// The same as records, from that player's side.
struct ProxyPlayerMatches {
  std::vector<MultiplayerMatchPtr> activeMatches;
  std::vector<MultiplayerMatchPtr> pastMatches;

  /// Fails when a list is lacking, or holds a form that cannot be converted.
  static ProxyPlayerMatches FromTMMatches(const ProxyPlayerTMMatches& tmMatches, const std::string& localUserUuid);
  static ProxyPlayerMatches Empty() { return {}; }
};

}  // namespace pelmar
