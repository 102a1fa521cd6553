/*
 * Passes the player's actions through one throttled stream and turns those that get through into
 * calls on the GameUIRepository. The match is looked up when the action is handled, so a request
 * concerns whatever match is current at that moment. The throttle spans all kinds of action: after
 * ExitGame at 0 s, ShowChat at 0.4 s is dropped, and one at 1.2 s passes. It stands before the
 * handling, so an action that finds no suitable match uses up the window too. The subscription is
 * the last member and thus the first destroyed, before the state that its callback uses.
 */
#include "match/actions/match_actions.h"

#include "core/logs/remote.h"
#include "match/actions/game_ui_repository.h"
#include "match/actions/match_share.h"
#include "match/current_match.h"
#include "match/match_extensions.h"

namespace pelmar {

// The window is in real time: the host pauses the game as soon as it shows what an action asked for.
MatchActions::MatchActions(CurrentMatch& currentMatch, GameUIRepository& gameUIRepository)
    : _currentMatch(currentMatch),
      _gameUIRepository(gameUIRepository),
      _throttled(_matchActionSubject.AsStream()
                     .ThrottleFirst(kThrottleWindow, Clock::Real)
                     .Subscribe([this](MatchAction action) { Handle(action); })) {}

// Hands the repository and the match to the request through std::invoke, so that a pointer to a
// repository method and a lambda taking both work alike. With no match of the Kind, the request is
// not run and the complaint goes to the remote log under the action's name.
template <class Kind>
void MatchActions::Ask(auto request, std::string_view action, std::string_view complaint) {
  MatchExtensions::If<Kind>(
      _currentMatch.Match(), [&](const Kind& match) { std::invoke(request, _gameUIRepository, match); },
      [&] { Remote::Log(*this, action, complaint); });
}

void MatchActions::Handle(MatchAction action) {
  using Host = GameUIRepository;
  // There is no default, so that a compiler which checks switches over enums can point out a new
  // action left unhandled.
  switch (action) {
    case MatchAction::ExitGame:
      return _gameUIRepository.ExitGame();
    case MatchAction::MuteOpponent:
      return MuteOpponent();
    case MatchAction::RematchAI:
      return Ask<AIMatch>(&Host::RematchAI, "RematchAI", "Rematch with no match");
    case MatchAction::RematchCasual:
      return Ask<CasualMatch>(&Host::RematchMultiplayer, "RematchCasual", "Rematch with no match");
    case MatchAction::DeclineRematchCasual:
      return DeclineRematch();
    case MatchAction::PlayAgainBlitz:
      return Ask<BlitzMatch>(&Host::PlayAgain, "PlayAgainBlitz", "Play again with no match");
    case MatchAction::ResignMultiplayer:
      return Ask<MultiplayerMatch>(&Host::PromptResignMultiplayerMatch, "ResignMultiplayer",
                                   "Resign multiplayer game with no multiplayer match");
    case MatchAction::DeleteAIMatch:
      return DeleteAIMatch();
    case MatchAction::DeleteEndedMultiplayerMatch:
      return DeleteEndedMatch();
    case MatchAction::ShowShare:
      return Share();
    case MatchAction::ShowChat:
      return ShowChat();
    case MatchAction::ShowStatsVsOpponent:
      return ShowStats();
  }
}

void MatchActions::MuteOpponent() {
  const auto prompt = [](GameUIRepository& host, const MultiplayerMatch& match) {
    if (match.OpponentPlayer) host.PromptMuteOpponent(match.OpponentPlayer->User);
  };
  Ask<MultiplayerMatch>(prompt, "MuteOpponent", "Mute opponent with no opponent or multiplayer match");
}

void MatchActions::DeclineRematch() {
  Ask<CasualMatch>(&GameUIRepository::DeclineRematchMultiplayer, "DeclineRematchCasual",
                   "Decline rematch with no match");
  // Follows the decline as a message of its own, and asks the host for the next-game cell alone.
  _gameUIRepository.Update(/*showNextGameCell=*/true, /*showInterstitial=*/false, /*showRateUs=*/false);
}

void MatchActions::DeleteAIMatch() {
  // Without an AI match this does nothing and logs nothing, unlike the actions that go through
  // Ask.
  const auto match = MatchExtensions::WhereAI(_currentMatch.Match());
  if (match) _gameUIRepository.PromptDeleteAIMatch(**match);
}

void MatchActions::DeleteEndedMatch() {
  const auto match = MatchExtensions::WhereMultiplayer(_currentMatch.Match());
  // A match still being played is passed over quietly; giving that one up is what
  // ResignMultiplayer asks for.
  if (match && MatchExtensions::IsMatchOver(**match)) _gameUIRepository.DeleteEndedMultiplayerMatch(**match);
}

void MatchActions::Share() {
  const auto match = _currentMatch.Match();
  if (!match) return Remote::Log(*this, "ShowShare", "Share with no match");
  // GetShareMessage logs its own reasons for most refusals, so an empty result needs no further
  // log here. The rectangle sent along is the last one set, whichever match it was set for.
  const auto message = MatchShare::GetShareMessage(match);
  if (message) _gameUIRepository.ShowShare((*match)->Uuid, *message, _shareButtonRect);
}

void MatchActions::ShowChat() {
  // ShowChat takes no match, so the lambda drops the one that Ask passes. The match still has to
  // be a multiplayer one for the chat to open.
  const auto show = [](GameUIRepository& host, const MultiplayerMatch&) { host.ShowChat(); };
  Ask<MultiplayerMatch>(show, "ShowChat", "Show chat with no multiplayer match");
}

void MatchActions::ShowStats() {
  const auto match = MatchExtensions::WhereMultiplayer(_currentMatch.Match());
  // Needs both a multiplayer match and an opponent in it; lacking either leads to the log line
  // below.
  if (match && (*match)->OpponentPlayer) return _gameUIRepository.ShowStatsVsOpponent(**match);
  Remote::Log(*this, "ShowStatsVsOpponent", "Show stats vs. opponent with no opponent or multiplayer match");
}

}  // namespace pelmar
