/*
 * Adds the players, the active player, the status and the clock to the common members of a match
 * form. The clock goes one way: server_time, expires and timeout are read, but ToJson does not
 * write them.
 */
#include "match/forms/topic_message_multiplayer_match.h"

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

std::vector<Player> ReadPlayers(const Json& json) {
  const Json* members = FindMember(json, "players");
  if (members == nullptr) return {};
  if (!members->is_object()) throw FormatError("Member \"players\": Expected an object");
  std::vector<Player> players;
  // Iterating over a JSON object yields its values, so the keys are dropped and each player is
  // read from the value alone.
  for (const Json& player : *members) players.push_back(Player::FromJson(player));
  return players;
}

}  // namespace

TopicMessageMultiplayerMatch TopicMessageMultiplayerMatch::FromJson(const Json& json) {
  TopicMessageMultiplayerMatch form;
  form.ReadCommonMembers(json);
  form.ActivePlayerUuid = ReadMember<std::string>(json, "active_player_uuid").GetOrElse("");
  form.Status = MultiplayerMatchStatus{ReadMember<int>(json, "status").GetOrElse(0)};
  form.Players = ReadPlayers(json);
  form.ServerTime = Timestamp::FromMember(json, "server_time").Map(&Timestamp::Time);
  form.ExpireTime = Timestamp::FromMember(json, "expires").Map(&Timestamp::Time).GetOrElse(kMinDateTime);
  form.TurnDuration = ReadMember<int>(json, "timeout").GetOrElse(0);
  return form;
}

Json TopicMessageMultiplayerMatch::ToJson() const {
  Json json = TopicMessageMatch::ToJson();
  json["active_player_uuid"] = ActivePlayerUuid;
  json["status"] = static_cast<int>(Status);
  // Set first so that a form without players still writes an empty object. Players are keyed by
  // uuid, so two with the same uuid would end up as one, the later.
  json["players"] = Json::object();
  for (const Player& player : Players) json["players"][player.Uuid()] = player.ToJson();
  return json;
}

}  // namespace pelmar
