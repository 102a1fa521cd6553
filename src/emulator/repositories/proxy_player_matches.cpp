/*
 * Reads the host's lists of matches in two steps: FromJson turns the JSON into forms, and
 * FromTMMatches turns the forms into matches for the local user. A list that is absent passes the
 * first step as Nothing and fails in the second.
 */
#include "emulator/repositories/proxy_player_matches.h"

#include <nlohmann/json.hpp>

#include "match/forms/match_conversion.h"

namespace pelmar {
namespace {

using Forms = std::vector<TopicMessageMultiplayerMatch>;

// An empty array gives an empty list, which is valid and differs from Nothing; a member of another
// kind throws at once.
Option<Forms> ReadForms(const Json& json, const std::string& name) {
  const Json* list = FindMember(json, name);
  if (!list) return Nothing;
  if (!list->is_array()) throw FormatError("Member \"" + name + "\": Expected an array");
  Forms forms;
  // If one form cannot be read and throws, the whole list fails with it.
  for (const Json& form : *list) forms.push_back(TopicMessageMultiplayerMatch::FromJson(form));
  return forms;
}

std::vector<MultiplayerMatchPtr> ToMatches(const Option<Forms>& forms, const std::string& localUserUuid) {
  if (!forms) throw FormatError("The reply holds no list of matches");
  std::vector<MultiplayerMatchPtr> matches;
  for (const auto& form : *forms) matches.push_back(MatchConversion::GetMatch(form, localUserUuid));
  return matches;
}

}  // namespace

ProxyPlayerTMMatches ProxyPlayerTMMatches::FromJson(const Json& json) {
  return {ReadForms(json, "active_matches"), ReadForms(json, "past_matches")};
}

ProxyPlayerMatches ProxyPlayerMatches::FromTMMatches(const ProxyPlayerTMMatches& tmMatches,
                                                     const std::string& localUserUuid) {
  // Both lists are required: if either is absent, the other is not returned alone.
  return {ToMatches(tmMatches.activeMatches, localUserUuid), ToMatches(tmMatches.pastMatches, localUserUuid)};
}

}  // namespace pelmar
