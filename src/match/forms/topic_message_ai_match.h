#pragma once

#include <string>

#include "core/records/match_enums.h"
#include "match/forms/topic_message_match.h"

namespace pelmar {

/// The form of a match against the computer, for the host and for the saved game.
class TopicMessageAIMatch final : public TopicMessageMatch {
 public:
  static TopicMessageAIMatch FromJson(const Json& json);
  Json ToJson() const override;

  std::string LocalUserUuid;
  int PlayerScore = 0;
  int AIScore = 0;
  AIMatchDifficulty Difficulty = AIMatchDifficulty::One;
};

}  // namespace pelmar
