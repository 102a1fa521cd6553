#pragma once

#include <string>
#include <vector>

#include "match/forms/topic_message_multiplayer_match.h"

namespace pelmar {

/// A match as the stand-in host keeps it: the form that both players see, and what is the host's own business.
struct StoredMatch {
  TopicMessageMultiplayerMatch Form;
  /// The players who have muted their opponent.
  std::vector<std::string> MutedBy;
  /// The match that one of the players has since asked for, so that the other's request meets it.
  std::string RematchUuid;

  bool IsActive() const { return MultiplayerMatchStatusExt::IsActive(Form.Status); }
  bool IsBlitz() const;
  bool Seats(const std::string& playerUuid) const;
  /// Empty while the other seat is vacant.
  std::string OpponentOf(const std::string& playerUuid) const;

  /// The form with all that a host adds to it, but for the time at which it is sent.
  Json SeenBy(const std::string& playerUuid) const;

  static StoredMatch FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace pelmar
