/*
 * Adds the scores, the difficulty and the local user's uuid to the members that the base class
 * reads and writes.
 */
#include "match/forms/topic_message_ai_match.h"

#include <nlohmann/json.hpp>

namespace pelmar {

TopicMessageAIMatch TopicMessageAIMatch::FromJson(const Json& json) {
  TopicMessageAIMatch form;
  form.ReadCommonMembers(json);
  form.LocalUserUuid = ReadMember<std::string>(json, "player_uuid").GetOrElse("");
  form.PlayerScore = ReadMember<int>(json, "player_score").GetOrElse(0);
  form.AIScore = ReadMember<int>(json, "ai_score").GetOrElse(0);
  // The cast accepts any number, and a missing member becomes 0. MatchConversion::GetMatch is
  // where values outside One to Four are refused.
  form.Difficulty = AIMatchDifficulty{ReadMember<int>(json, "difficulty").GetOrElse(0)};
  return form;
}

Json TopicMessageAIMatch::ToJson() const {
  Json json = TopicMessageMatch::ToJson();
  json["player_uuid"] = LocalUserUuid;
  json["player_score"] = PlayerScore;
  json["ai_score"] = AIScore;
  json["difficulty"] = static_cast<int>(Difficulty);
  return json;
}

}  // namespace pelmar
