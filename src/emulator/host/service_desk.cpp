/*
 * Translates one player's messages into calls on the match and player services, and the results
 * into answers. Serve routes by topic and key; ServeMatch answers some match messages with the
 * match itself and leaves the others to CarryOut, which earn a bare acknowledgement. A message
 * that fits no key yields nothing, and exceptions pass through, so the caller words both as
 * errors.
 */
#include "emulator/host/service_desk.h"

#include <map>

#include <nlohmann/json.hpp>

#include "emulator/host/player_service.h"

namespace pelmar {
namespace {

constexpr const char* kServiceName = "stand-in host";

// A message without a mask counts as mask 0.
int MaskOf(const Json& data) { return ReadMember<int>(data, "mask").GetOrElse(0); }

// Only the first challenged player is read. A missing or empty list throws, and so no match is
// created.
std::string ChallengedOf(const Json& data) { return ReadValue<std::string>(data.at("challenged_players").at(0)); }

/// The stand-in has no chat.
TopicMessage UnreadCount(const TopicMessage& request) {
  // Repeats the topic, key and match of the request, with a count that is always zero.
  return {request.Topic(), request.Key(), {.MatchUuid = request.MatchUuid(), .Data = Data(Json{{"unread_count", 0}})}};
}

}  // namespace

TopicMessage ServiceDesk::Acknowledgement() {
  return {Topics::kAck, "OK", {.Data = Data(Json{{"service", kServiceName}})}};
}

TopicMessage ServiceDesk::ErrorReply(const TopicMessageException& refusal) {
  const Json data{{"code", refusal.Code()}, {"error", refusal.Description()}, {"service", kServiceName}, {"stack", ""}};
  return {Topics::kAck, "ERROR", {.Data = Data(data)}};
}

Option<TopicMessage> ServiceDesk::Serve(const TopicMessage& tm) {
  // A move that comes after its time has run out must find the match over.
  _matches.ExpireOverdueMatches();
  if (tm.Topic() == Topics::kMatch) return ServeMatch(tm);
  if (tm.TopicKeyPair() == "CLIENT.PLAYER:LOOKUP") return Lookup(tm.Data().AsJson());
  if (tm.TopicKeyPair() == "CLIENT.MATCH_LIST:LIST") return List();
  if (tm.TopicKeyPair() == "CLIENT.MATCH_CHAT:UNREAD_COUNT") return UnreadCount(tm);
  return Nothing;
}

Option<TopicMessage> ServiceDesk::ServeMatch(const TopicMessage& tm) {
  const Json& data = tm.Data().AsJson();
  if (tm.Key() == "GET") return Show(_matches.Get(tm.MatchUuid()));
  if (tm.Key() == "CREATE") return Show(_matches.Create(MaskOf(data), ChallengedOf(data)));
  if (tm.Key() == "JOIN_RANDOM") return Show(_matches.JoinRandom(MaskOf(data)));
  // The acknowledgement carries no match. What the order changed reaches the players through the
  // notices that Commit posts.
  if (CarryOut(tm)) return Acknowledgement();
  return Nothing;
}

bool ServiceDesk::CarryOut(const TopicMessage& tm) {
  const Json& data = tm.Data().AsJson();
  // The entries hold references to the message and its data, which is sound because the chosen one
  // runs before this method returns. True means that the key was known, even if the order found
  // nothing to do; a refusal throws.
  const std::map<std::string, std::function<void()>> orders{
      {"SET", [&] { Write(tm, Referee::Write::OpenTurn); }},
      {"MOVE", [&] { Write(tm, Referee::Write::WholeTurn); }},
      {"COMPLETE", [&] { Write(tm, Referee::Write::LastTurn); }},
      {"RESET_TIMER", [&] { _matches.ResetTimer(tm.MatchUuid()); }},
      {"ACCEPT", [&] { _matches.Accept(tm.MatchUuid()); }},
      {"QUIT", [&] { _matches.Quit(tm.MatchUuid()); }},
      {"EMOTE", [&] { _matches.SendEmote(tm.MatchUuid(), OutgoingTopicMessageEmote::FromJson(data)); }},
      {"HIDE_MATCHES", [&] { HideMatches(data); }},
  };
  const auto order = orders.find(tm.Key());
  if (order != orders.end()) order->second();
  return order != orders.end();
}

// SET, MOVE and COMPLETE differ only in `write`: the turn stays open, goes to the opponent, or
// ends the match.
void ServiceDesk::Write(const TopicMessage& tm, Referee::Write write) {
  _matches.Write(tm.MatchUuid(), write, TopicMessageMultiplayerMatch::FromJson(tm.Data().AsJson()));
}

void ServiceDesk::HideMatches(const Json& data) {
  // Each match is hidden by itself. If one is refused, the exception stops the loop, and those
  // before it are already hidden.
  for (const Json& uuid : data.at("match_uuids")) _matches.Hide(ReadValue<std::string>(uuid));
}

TopicMessage ServiceDesk::Lookup(const Json& data) {
  const auto user = PlayerService::Lookup(_store, ReadMember<std::string>(data, "username").GetOrElse(""));
  return {"CLIENT.PLAYER", "DATA", {.Data = Data(Json{{"player", Player{.User = user}.ToJson()}})}};
}

TopicMessage ServiceDesk::List() const {
  // Both lists are set up front, so that a player without matches gets empty arrays and not
  // missing members.
  Json lists{{"active_matches", Json::array()}, {"past_matches", Json::array()}};
  // These are copies read from the store, so dropping their turns below does not touch what is
  // saved.
  for (auto& match : _matches.List()) {
    match.Form.MatchData = Nothing;  // A list of whole turns would soon outgrow a message.
    lists[match.IsActive() ? "active_matches" : "past_matches"].push_back(match.SeenBy(_matches.PlayerUuid()));
  }
  return {"CLIENT.MATCH_LIST", "DATA", {.Data = Data(lists)}};
}

// Unlike List, keeps the turn data, since this is the match that the module is to play.
TopicMessage ServiceDesk::Show(const StoredMatch& match) const {
  return {Topics::kMatch, "DATA", {.MatchUuid = match.Form.Uuid, .Data = Data(match.SeenBy(_matches.PlayerUuid()))}};
}

}  // namespace pelmar
