#pragma once

#include "core/logs/instance_tracker.h"
#include "match/blocs/game_turn_bloc.h"

namespace pelmar {

class MatchPublisher;

/// Hands every turn that has settled to the match publisher, by the route for its state.
class GameTurnPublisher {
 public:
  GameTurnPublisher(GameTurnBloc& gameTurnBloc, MatchPublisher& matchPublisher)
      : _gameTurnBloc(gameTurnBloc), _matchPublisher(matchPublisher) {}

  void Start();

 private:
  void PublishTurn(const GameTurnBloc::State& state);

  GameTurnBloc& _gameTurnBloc;
  MatchPublisher& _matchPublisher;
  InstanceTracker::Registration _tracked{*this};
  Subscription _settledTurns;
};

}  // namespace pelmar
