#pragma once

#include <string>
#include <string_view>

#include "core/host/data.h"
#include "core/records/ai_match.h"
#include "core/records/multiplayer_match.h"
#include "core/records/platform_client_rect.h"

namespace pelmar {

class ITopicMessageBus;

/// Asks the host for everything that happens outside the match on screen. Nothing here is answered.
class GameUIRepository {
 public:
  explicit GameUIRepository(ITopicMessageBus& tmb) : _tmb(tmb) {}

  void ExitGame();
  /// Sends the match's form without its turn.
  void MatchLoaded(const Option<MatchPtr>& match, const std::string& localUserUuid);
  /// What the host should show now that a turn is complete.
  void Update(bool showNextGameCell, bool showInterstitial, bool showRateUs);

  void PromptDeleteAIMatch(const AIMatch& aiMatch);
  void PromptResignMultiplayerMatch(const MultiplayerMatch& mpMatch);
  void DeleteEndedMultiplayerMatch(const MultiplayerMatch& mpMatch);
  void PromptMuteOpponent(const User& user);

  void ShowChat();
  void ShowEmotes();
  void ShowStatsVsOpponent(const MultiplayerMatch& mpMatch);
  void ShowShare(const std::string& matchUuid, const std::string& message, const PlatformClientRect& shareButtonRect);
  void BlitzTimeoutReport();

  void RematchMultiplayer(const MultiplayerMatch& mpMatch);
  void DeclineRematchMultiplayer(const MultiplayerMatch& mpMatch);
  void RematchAI(const AIMatch& aiMatch);
  void PlayAgain(const Match& match);

 private:
  void Send(std::string_view topic, std::string_view key, const std::string& matchUuid = "", const Data& data = {});

  ITopicMessageBus& _tmb;
};

}  // namespace pelmar
