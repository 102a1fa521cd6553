#include "match/receiving/quit_or_expired_handler.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/notifications/notification_center.h"
#include "match/actions/game_ui_repository.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"
#include "platform/runtime/bool_text.h"

namespace pelmar {
namespace {

bool IsBlitzTimeout(const MultiplayerMatch& match) {
  using enum PlayerInMatchStatus;
  const auto status = match.LocalPlayer.Status;
  return match.Type() == MatchType::Blitz && (status == TimeExpired || status == TimeExpiredOn);
}

}  // namespace

void QuitOrExpiredHandler::Start() {
  _endedMatches = _matchBloc.When<MatchBloc::EndedMatch>().Subscribe([this](const MatchBloc::EndedMatch& ended) {
    const auto* match = MatchExtensions::AsMultiplayer(*ended.Match);
    if (match && MultiplayerMatchStatusExt::IsQuitOrExpired(match->Status)) OnQuitOrExpired(*match);
  });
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
