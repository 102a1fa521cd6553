/*
 * Derives the state of the turn clock from two other blocs. Whenever the combined match and turn
 * states change, EventFor turns the pair into an event, the bloc pushes it to itself, and
 * MapEventToState picks the next state. Expiry is reached in two ways: SetTimer finds the end
 * already past on the server's clock, or an ExpireTimer event arrives while the timer is active.
 */
#include "match/blocs/turn_timer_bloc.h"

#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"
#include "match/repository/server_time.h"

namespace pelmar {
namespace {

TurnTimerBloc::Event EventFor(const MatchBloc::State& matchState, const GameTurnBloc::State& turnState) {
  const auto* active = As<MatchBloc::ActiveMatch>(matchState);
  const auto blitz = active ? MatchExtensions::WhereBlitz(active->Match) : Nothing;
  if (blitz && Is<GameTurnBloc::MatchState>(turnState)) return TurnTimerBloc::UpdateTimer(*blitz);
  return TurnTimerBloc::DeactivateTimer{};
}

}  // namespace

TurnTimerBloc::TurnTimerBloc(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc, ServerTime& serverTime)
    : Bloc(TimerInactive{}), _serverTime(serverTime) {
  _stateUpdates =
      CombineLatest(matchBloc.OnStateChanges(), gameTurnBloc.OnStateChanges()).Subscribe([this](const auto& states) {
        PushEvent(EventFor(states.first, states.second));
      });
}

Option<TurnTimerBloc::State> TurnTimerBloc::MapEventToState(const Event& event) {
  // clang-format off
  return Visit(event, CurrentState(),
      [&](const UpdateTimer& update, const auto&)       { return SetTimer(*update.Match); },
      [&](const ExpireTimer&, const TimerActive&)       { return Become<TimerExpired>(); },
      [&](const ExpireTimer&, const auto&)              { return Stay(); },
      [&](const DeactivateTimer&, const TimerInactive&) { return Stay(); },
      [&](const DeactivateTimer&, const auto&)          { return Become<TimerInactive>(); });
  // clang-format on
}

Option<TurnTimerBloc::State> TurnTimerBloc::SetTimer(const BlitzMatch& match) const {
  const auto now = _serverTime.Time();
  const bool isStale = match.HasStaleExpireTime;
  // Neither test applies to a stale expiry. The comparison is strict, so a turn whose expiry
  // equals the present time is still active.
  if (!isStale && (match.TurnDuration <= 0s || match.ExpireTime < now)) return Become<TimerExpired>();
  return Become<TimerActive>(match.IsLocalPlayersTurn(), isStale, isStale ? now : match.ExpireTime, match.TurnDuration);
}

}  // namespace pelmar
