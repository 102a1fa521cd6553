#include "match/receiving/quit_or_expired_handler.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/notifications/notification_center.h"
#include "match/actions/game_ui_repository.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"
#include "platform/runtime/bool_text.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

bool IsBlitzTimeout(const MultiplayerMatch& match) {
  using enum PlayerInMatchStatus;
  const auto status = match.LocalPlayer.Status;
  return match.Type() == MatchType::Blitz && (status == TimeExpired || status == TimeExpiredOn);
}

/// A host that ends a match itself, with a last move by nobody, leaves its game where it was: every end but "ended"
/// does, and so may "ended". The turn that came with the copy reaches the turn bloc just after it, so a turn behind the
/// copy may still bring the end of the game.
bool IsEndedOffTheTable(const MultiplayerMatch& match, const GameTurnBloc::State& turn) {
  if (!MultiplayerMatchStatusExt::IsOver(match.Status)) return false;
  if (match.Status != MultiplayerMatchStatus::Ended) return true;
  const auto* held = As<GameTurnBloc::MatchState>(turn);
  if (held == nullptr || held->MatchUuid != match.Uuid || Is<GameTurnBloc::GameOver>(turn)) return false;
  const auto* played = As<GameTurnBloc::TurnState>(turn);
  return (played ? GameTurnExtensions::LatestStep(played->GameTurn) : 0) >= match.Step;
}

}  // namespace

void QuitOrExpiredHandler::Start() {
  _endedMatches =
      CombineLatest(_matchBloc.OnStateChanges(), _gameTurnBloc.OnStateChanges()).Subscribe([this](const auto& states) {
        OnStates(states.first, states.second);
      });
}

void QuitOrExpiredHandler::OnStates(const MatchBloc::State& matchState, const GameTurnBloc::State& turnState) {
  const auto* ended = As<MatchBloc::EndedMatch>(matchState);
  const auto* match = ended ? MatchExtensions::AsMultiplayer(*ended->Match) : nullptr;
  // Every accepted copy of an ended match is a new record, and is announced again.
  if (match == nullptr || ended->Match == _announced || !IsEndedOffTheTable(*match, turnState)) return;
  _announced = ended->Match;
  OnQuitOrExpired(*match);
}

void QuitOrExpiredHandler::OnQuitOrExpired(const MultiplayerMatch& match) {
  NotificationCenter::Instance().PostNotification(NotificationType::GameHUDShouldShow);
  NotificationCenter::Instance().PostNotification(NotificationType::GameQuitOrExpired);
  if (IsBlitzTimeout(match)) ReportBlitzTimeout(match);
}

void QuitOrExpiredHandler::ReportBlitzTimeout(const MultiplayerMatch& match) {
  Remote::Log(*this, "Blitz timeout",
              fmt::format("isPlayersTurn:{0} step:{1} time:{2}", BoolText(match.IsLocalPlayersTurn()), match.Step,
                          FrameLoop::Current().TimeScale()));
  _gameUIRepository.BlitzTimeoutReport();
}

}  // namespace pelmar
