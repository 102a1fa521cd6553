#pragma once

#include <utility>
#include <variant>

#include "core/blocs/bloc.h"
#include "core/logs/instance_tracker.h"
#include "core/records/blitz_match.h"

namespace pelmar {

class GameTurnBloc;
class MatchBloc;
class ServerTime;

/// The states and events of `TurnTimerBloc`.
struct TurnTimerBlocTypes {
  struct TimerInactive {};
  struct TimerActive {
    bool IsPlayersTurn;
    /// The host has not yet sent this turn's expiry, so `ExpireTime` means nothing.
    bool HasStaleExpireTime;
    /// On the server's clock: the time left is this less `ServerTime::Time()`.
    DateTime ExpireTime;
    TimeSpan TurnDuration;
  };
  struct TimerExpired {};
  using State = std::variant<TimerInactive, TimerActive, TimerExpired>;

  struct UpdateTimer {
    explicit UpdateTimer(BlitzMatchPtr match) : Match(std::move(match)) {
      if (!Match) throw ArgumentNullError("match");
    }
    BlitzMatchPtr Match;
  };
  struct ExpireTimer {};
  struct DeactivateTimer {};
  using Event = std::variant<UpdateTimer, ExpireTimer, DeactivateTimer>;
};

/// The turn clock of a blitz match, derived from the match on screen. It never counts: whoever shows the time left
/// pushes `ExpireTimer` when it runs out.
class TurnTimerBloc : public TurnTimerBlocTypes, public Bloc<TurnTimerBlocTypes::State, TurnTimerBlocTypes::Event> {
 public:
  TurnTimerBloc(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc, ServerTime& serverTime);

 protected:
  Option<State> MapEventToState(const Event& event) override;

 private:
  Option<State> SetTimer(const BlitzMatch& match) const;

  ServerTime& _serverTime;
  InstanceTracker::Registration _tracked{*this};
  Subscription _stateUpdates;
};

}  // namespace pelmar
