#pragma once

#include <string>

#include "match/forms/topic_message_ai_match.h"
#include "match/forms/topic_message_emote.h"
#include "match/forms/topic_message_multiplayer_match.h"
#include "platform/runtime/stream.h"
#include "platform/runtime/task.h"

namespace pelmar {

/// The only road for match traffic, to and from whoever keeps the matches.
/// Tasks take their arguments by value, so that an implementation can be a coroutine.
class IMatchRepository {
 public:
  virtual ~IMatchRepository() = default;

  /// Pushed copies of any match.
  virtual Stream<TopicMessageMultiplayerMatch> IncomingMatchData() = 0;
  virtual Stream<IncomingTopicMessageEmote> IncomingEmotes(const std::string& matchUuid) = 0;
  /// The uuids of matches that may have changed.
  virtual Stream<std::string> IncomingMatchHints() = 0;

  virtual Task<Option<TopicMessageMultiplayerMatch>> FetchMultiplayerMatch(std::string matchUuid) = 0;
  virtual void ResetBlitzTimer(const std::string& matchUuid) = 0;

  virtual Task<> UpdateMatch(TopicMessageAIMatch match) = 0;
  /// Publishes a turn that is still open.
  virtual Task<> UpdateMatch(TopicMessageMultiplayerMatch match) = 0;
  virtual Task<> CompleteTurn(TopicMessageMultiplayerMatch match) = 0;
  virtual Task<> CompleteMatch(TopicMessageAIMatch match) = 0;
  virtual Task<> CompleteMatch(TopicMessageMultiplayerMatch match) = 0;

  virtual Task<> AcknowledgeMatchEnd(std::string matchUuid) = 0;
  virtual Task<> SendEmote(std::string matchUuid, OutgoingTopicMessageEmote tmEmote) = 0;
};

}  // namespace pelmar
