#pragma once

#include "match/repository/i_match_repository.h"

namespace pelmar {

class SoloSavedGameManager;

/// Stands where the host would: it saves the game at every published step and deletes it at the end. Nothing ever
/// arrives, and what only a multiplayer match needs is done at once.
class SoloMatchRepository final : public IMatchRepository {
 public:
  explicit SoloMatchRepository(SoloSavedGameManager& soloSavedGameManager)
      : _soloSavedGameManager(soloSavedGameManager) {}

  Task<> UpdateMatch(TopicMessageAIMatch match) override;
  Task<> CompleteMatch(TopicMessageAIMatch match) override;

  Stream<TopicMessageMultiplayerMatch> IncomingMatchData() override { return {}; }
  Stream<IncomingTopicMessageEmote> IncomingEmotes(const std::string&) override { return {}; }
  Stream<std::string> IncomingMatchHints() override { return {}; }
  Task<Option<TopicMessageMultiplayerMatch>> FetchMultiplayerMatch(std::string matchUuid) override;
  void ResetBlitzTimer(const std::string&) override {}
  Task<> UpdateMatch(TopicMessageMultiplayerMatch) override { return CompletedTask(); }
  Task<> CompleteTurn(TopicMessageMultiplayerMatch) override { return CompletedTask(); }
  Task<> CompleteMatch(TopicMessageMultiplayerMatch) override { return CompletedTask(); }
  Task<> AcknowledgeMatchEnd(std::string) override { return CompletedTask(); }
  Task<> SendEmote(std::string, OutgoingTopicMessageEmote) override { return CompletedTask(); }

 private:
  SoloSavedGameManager& _soloSavedGameManager;
};

}  // namespace pelmar
