/*
 * Turns operations on matches into topic messages and deals with the replies. Most public methods
 * only build a message and pick one of the private coroutines: RequestMatch returns the match or
 * throws, Order logs a refusal, and FeedReplyIn passes the reply back to the bus as a push.
 * FetchMatchList reads its own reply.
 */
#include "emulator/repositories/proxy_match_repository.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"

namespace pelmar {
namespace {

TopicMessage About(const std::string& matchUuid, const char* key) {
  return {Topics::kMatch, key, {.MatchUuid = matchUuid}};
}

TopicMessage Carrying(Json data, const char* key) { return {Topics::kMatch, key, {.Data = Data(std::move(data))}}; }

// A push answers no request, so the ids that tie the reply to one are cleared.
TopicMessage AsPush(const TopicMessage& reply) { return reply.CopyWith({.ReplyId = "", .RequestId = ""}); }

}  // namespace

// Takes the uuid by value because it is used only after the reply has come.
Task<ProxyPlayerMatches> ProxyMatchRepository::FetchMatchList(std::string localUserUuid) {
  const TopicMessage request("CLIENT.MATCH_LIST", "LIST");
  auto answer = _tmb.RequestReply(request);
  const auto reply = co_await answer;
  const auto listed = reply.GetDataAs<ProxyPlayerTMMatches>();
  co_return listed ? ProxyPlayerMatches::FromTMMatches(*listed, localUserUuid) : ProxyPlayerMatches::Empty();
}

ProxyMatchRepository::NewMatch ProxyMatchRepository::StartMatch(const std::string& opponentUuid, int matchMask) {
  // The opponent goes as an array of one, while a random match sends the mask alone.
  return RequestMatch(Carrying({{"mask", matchMask}, {"challenged_players", Json::array({opponentUuid})}}, "CREATE"));
}

ProxyMatchRepository::NewMatch ProxyMatchRepository::JoinRandomMatch(int matchMask) {
  return RequestMatch(Carrying({{"mask", matchMask}}, "JOIN_RANDOM"));
}

// The uuid is passed into the message before the coroutine is created, so the caller's string need
// not outlive this call.
Task<> ProxyMatchRepository::AcceptMatch(const std::string& matchUuid) { return Order(About(matchUuid, "ACCEPT")); }

Task<> ProxyMatchRepository::QuitMatch(const std::string& matchUuid) { return Order(About(matchUuid, "QUIT")); }

Task<> ProxyMatchRepository::HideMatches(const std::vector<MultiplayerMatchPtr>& matches) {
  Json uuids = Json::array();
  // The uuids are gathered before the request starts, so the caller's list may change while it
  // runs.
  for (const auto& match : matches) uuids.push_back(match->Uuid);
  return Order(Carrying({{"match_uuids", uuids}}, "HIDE_MATCHES"));
}

void ProxyMatchRepository::MockPushMatchData(const std::string& matchUuid) {
  KeepRunning(FeedReplyIn(About(matchUuid, "GET")));
}

ProxyMatchRepository::NewMatch ProxyMatchRepository::RequestMatch(TopicMessage request) {
  auto answer = _tmb.RequestReply(request);
  const auto reply = co_await answer;
  // Checked before the data is read, so that a refusal reaches the caller with its own reason and
  // not as a reply without a match.
  if (const auto refusal = reply.GetException()) throw TopicMessageException(*refusal);
  co_return reply.GetDataAs<TopicMessageMultiplayerMatch>();
}

Task<> ProxyMatchRepository::Order(TopicMessage request) {
  auto answer = _tmb.RequestReply(request);
  const auto reply = co_await answer;
  // After a refusal the task still ends normally, so a caller that awaits it goes on. An exception
  // from the request itself does reach the caller.
  if (const auto refusal = reply.GetException()) Console::Log(refusal->Description());
}

Task<> ProxyMatchRepository::FeedReplyIn(TopicMessage request) {
  auto answer = _tmb.RequestReply(request);
  const auto reply = co_await answer;
  _tmb.MockMessageReceived(AsPush(reply));
}

}  // namespace pelmar
