#pragma once

#include <string>
#include <vector>

#include "core/host/i_topic_message_bus.h"
#include "emulator/repositories/proxy_player_matches.h"

namespace pelmar {

/// Makes the requests about matches that the host application would make for itself.
class ProxyMatchRepository {
 public:
  using NewMatch = Task<Option<TopicMessageMultiplayerMatch>>;

  explicit ProxyMatchRepository(ITopicMessageBus& tmb) : _tmb(tmb) {}

  /// A reply that cannot be read gives no matches; one that lacks a list, as an error reply does, fails.
  Task<ProxyPlayerMatches> FetchMatchList(std::string localUserUuid);
  /// The host's pushes of any match: each may have changed the list.
  Stream<TopicMessage> OnMatchPushed() const { return _tmb.IncomingMessages(Topics::kMatch, "DATA"); }

  /// An error reply fails these two with its TopicMessageException.
  NewMatch StartMatch(const std::string& opponentUuid, int matchMask);
  NewMatch JoinRandomMatch(int matchMask);

  /// An error reply to these three is only written to the console.
  Task<> AcceptMatch(const std::string& matchUuid);
  Task<> QuitMatch(const std::string& matchUuid);
  Task<> HideMatches(const std::vector<MultiplayerMatchPtr>& matches);

  /// Fetches the match and feeds it to the module as if the host had pushed it.
  void MockPushMatchData(const std::string& matchUuid);

  /// Sees work through that must not end with the row or page that began it.
  void KeepRunning(Task<> work) { _tasks.Start(std::move(work)); }

 private:
  NewMatch RequestMatch(TopicMessage request);
  Task<> Order(TopicMessage request);
  Task<> FeedReplyIn(TopicMessage request);

  ITopicMessageBus& _tmb;
  TaskScope _tasks;
};

}  // namespace pelmar
