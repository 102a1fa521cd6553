#pragma once

#include <string>
#include <vector>

#include "core/records/match_enums.h"
#include "core/records/player.h"
#include "match/forms/topic_message_match.h"

namespace pelmar {

/// The form of a casual or blitz match.
class TopicMessageMultiplayerMatch final : public TopicMessageMatch {
 public:
  static TopicMessageMultiplayerMatch FromJson(const Json& json);
  Json ToJson() const override;

  /// Empty when nobody is to move.
  std::string ActivePlayerUuid;
  MultiplayerMatchStatus Status = MultiplayerMatchStatus::Matching;
  /// Written as an object, each under its user's uuid.
  std::vector<Player> Players;

  /// The last three are the host's to tell: they are read and never written.
  Option<DateTime> ServerTime;
  DateTime ExpireTime = kMinDateTime;
  /// In seconds.
  int TurnDuration = 0;
};

}  // namespace pelmar
