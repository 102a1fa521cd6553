#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/host/i_topic_message_bus.h"
#include "core/logs/i_app_state_logger.h"
#include "match/repository/i_match_repository.h"

namespace pelmar {

/// The matches that the host keeps, reached over the bus. A request fails with the TopicMessageException of an error
/// reply; one that the host could not serve just now is tried again first.
class MatchRepository final : public IMatchRepository {
 public:
  MatchRepository(ITopicMessageBus& tmb, IAppStateLogger& appStateLogger)
      : _tmb(tmb), _appStateLogger(appStateLogger) {}

  Stream<TopicMessageMultiplayerMatch> IncomingMatchData() override;
  Stream<IncomingTopicMessageEmote> IncomingEmotes(const std::string& matchUuid) override;
  Stream<std::string> IncomingMatchHints() override;

  Task<Option<TopicMessageMultiplayerMatch>> FetchMultiplayerMatch(std::string matchUuid) override;
  void ResetBlitzTimer(const std::string& matchUuid) override;
  Task<> UpdateMatch(TopicMessageAIMatch match) override;
  Task<> UpdateMatch(TopicMessageMultiplayerMatch match) override;
  Task<> CompleteTurn(TopicMessageMultiplayerMatch match) override;
  Task<> CompleteMatch(TopicMessageAIMatch match) override;
  Task<> CompleteMatch(TopicMessageMultiplayerMatch match) override;
  Task<> AcknowledgeMatchEnd(std::string matchUuid) override;
  Task<> SendEmote(std::string matchUuid, OutgoingTopicMessageEmote tmEmote) override;

 private:
  using ErrorText = std::string (*)(const std::exception&);

  /// The forms that the messages carry. One that cannot be read is logged and dropped.
  template <class Form>
  Stream<Form> ReadEach(const Stream<TopicMessage>& messages, const char* logType, ErrorText errorText) const;

  void Tell(std::string_view key, const std::string& matchUuid, const Data& data = {});
  Task<> Publish(std::string_view key, const TopicMessageMultiplayerMatch& match, bool ack = false);
  Task<> Submit(TopicMessage request);
  Task<TopicMessage> RequestWithRetry(const TopicMessage& request);
  Task<TopicMessage> Attempt(TopicMessage request);
  Task<TopicMessage> StartRequest(const TopicMessage& request);

  ITopicMessageBus& _tmb;
  IAppStateLogger& _appStateLogger;
};

}  // namespace pelmar
