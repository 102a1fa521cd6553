/*
 * Reads and writes the members that both kinds of match form share. Derived forms call ToJson and
 * ReadCommonMembers here and add their own members, while ToData and ToString go through the
 * virtual ToJson and so include those too.
 */
#include "match/forms/topic_message_match.h"

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

Json OrNull(const Option<Timestamp>& time) { return time ? Json(time->ToString()) : Json(); }

}  // namespace

Json TopicMessageMatch::ToJson() const {
  return {{"match_uuid", Uuid},
          {"updated", OrNull(Updated)},
          {"created", OrNull(Created)},
          {"mask", Mask},
          {"step", Step},
          {"match_data", MatchData ? MatchData->ToJson() : Json()}};
}

Data TopicMessageMatch::ToData() const { return Data(ToJson()); }

std::string TopicMessageMatch::ToString() const { return DumpJson(ToJson()); }

void TopicMessageMatch::ReadCommonMembers(const Json& json) {
  Uuid = ReadMember<std::string>(json, "match_uuid").GetOrElse("");
  Updated = Timestamp::FromMember(json, "updated");
  Created = Timestamp::FromMember(json, "created");
  Mask = ReadMember<int>(json, "mask").GetOrElse(0);
  Step = ReadMember<int>(json, "step").GetOrElse(0);
  // The type needs its namespace because the member of the same name hides it inside the class.
  if (const Json* matchData = FindMember(json, "match_data")) MatchData = pelmar::MatchData::FromJson(*matchData);
}

}  // namespace pelmar
