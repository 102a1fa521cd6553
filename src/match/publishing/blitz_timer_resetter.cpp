#include "match/publishing/blitz_timer_resetter.h"

#include <algorithm>

#include "core/logs/remote.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "match/repository/i_match_repository.h"

namespace pelmar {

void BlitzTimerResetter::Start() {
  _subscriptions += _gameTurnBloc.When<GameTurnBloc::OpenTurn>().Subscribe(
      [this](const GameTurnBloc::OpenTurn&) { ResetForWhatTheHostHolds(); });
  _subscriptions += _publishStatusBloc.When<PublishStatusBloc::Published>().Subscribe(
      [this](const PublishStatusBloc::Published&) { ResetForWhatTheHostHolds(); });
}

void BlitzTimerResetter::ResetForWhatTheHostHolds() {
  const auto match = _currentMatch.Match();
  const auto* open = As<GameTurnBloc::OpenTurn>(_gameTurnBloc.CurrentState());
  if (!open || !MatchExtensions::IsType(match, MatchType::Blitz) || !MatchExtensions::IsPlayersTurn(match)) return;
  // While the local player is to move, the match record is the host's last copy: the writes of an open turn leave it.
  const auto* published = As<PublishStatusBloc::Published>(_publishStatusBloc.CurrentState());
  const int heldByHost = std::max((*match)->Step, published ? published->Step : 0);
  const std::string& matchUuid = (*match)->Uuid;
  int& stepCursor = _stepCursors[matchUuid];
  for (const auto& event : open->GameTurn.GameEvents) {
    const int step = event.GameData().Step;
    const bool resets = std::ranges::count(ResettingEventKeys, event.EventKey) > 0;
    if (resets && step > stepCursor && step <= heldByHost) ResetTimer(matchUuid, stepCursor, step);
  }
}

void BlitzTimerResetter::ResetTimer(const std::string& matchUuid, int& stepCursor, int step) {
  try {
    _matchRepository.ResetBlitzTimer(matchUuid);
    stepCursor = step;
  } catch (const std::exception& error) {
    Remote::Log(*this, "ResetTimer", ExceptionExtensions::Log(error));
  }
}

}  // namespace pelmar
