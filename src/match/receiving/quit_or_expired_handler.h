#pragma once

#include "core/logs/instance_tracker.h"
#include "core/records/match.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class GameUIRepository;
class MultiplayerMatch;

/// Tells the scene when the match on screen ends without a last move: because a player quit or ran out of time, or
/// because the host ended, declined, closed or cancelled it while its game went on.
class QuitOrExpiredHandler {
 public:
  QuitOrExpiredHandler(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc, GameUIRepository& gameUIRepository)
      : _matchBloc(matchBloc), _gameTurnBloc(gameTurnBloc), _gameUIRepository(gameUIRepository) {}

  void Start();

 private:
  void OnStates(const MatchBloc::State& matchState, const GameTurnBloc::State& turnState);
  void OnQuitOrExpired(const MultiplayerMatch& match);
  void ReportBlitzTimeout(const MultiplayerMatch& match);

  MatchBloc& _matchBloc;
  GameTurnBloc& _gameTurnBloc;
  GameUIRepository& _gameUIRepository;
  /// The ended copy last announced: a change of turn pairs it again with the turn, and must not announce it twice.
  MatchPtr _announced;
  InstanceTracker::Registration _tracked{*this};
  Subscription _endedMatches;
};

}  // namespace pelmar
