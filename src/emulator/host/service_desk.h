#pragma once

#include <string>

#include "core/host/topic_message.h"
#include "emulator/host/match_service.h"

namespace pelmar {

/// Reads one player's messages to the services behind the stand-in host, and words their answers.
class ServiceDesk {
 public:
  ServiceDesk(HostStore& store, const std::string& playerUuid) : _store(store), _matches(store, playerUuid) {}

  /// The answer, without its reply id; nothing when the message is for no service. Failures are thrown.
  Option<TopicMessage> Serve(const TopicMessage& tm);

  static TopicMessage Acknowledgement();
  static TopicMessage ErrorReply(const TopicMessageException& refusal);

 private:
  Option<TopicMessage> ServeMatch(const TopicMessage& tm);
  bool CarryOut(const TopicMessage& tm);
  void Write(const TopicMessage& tm, Referee::Write write);
  void HideMatches(const Json& data);
  TopicMessage Lookup(const Json& data);
  TopicMessage List() const;
  TopicMessage Show(const StoredMatch& match) const;

  HostStore& _store;
  MatchService _matches;
};

}  // namespace pelmar
