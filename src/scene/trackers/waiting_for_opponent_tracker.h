#pragma once

#include "core/logs/instance_tracker.h"
#include "core/sequence.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/turn_timer_bloc.h"
#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class GameUIRepository;
class MatchBloc;
class MatchLoaderBloc;
class ServerTime;
class WaitingForOpponentView;

/// Covers a blitz match in which nobody has moved yet: after a while it shows the waiting view, and counts the turn's
/// time down on it.
class WaitingForOpponentTracker {
 public:
  WaitingForOpponentTracker(WaitingForOpponentView& view, GameTurnBloc& gameTurnBloc, TurnTimerBloc& turnTimerBloc,
                            ServerTime& serverTime, MatchBloc& matchBloc, MatchLoaderBloc& matchLoaderBloc,
                            GameUIRepository& gameUIRepository);
  ~WaitingForOpponentTracker();

  void Start();

 private:
  enum class Step { MatchLoaded, TimerTriggered, TimerRunning, TurnLoaded, MatchNotLoaded };

  void OnMatchLoaded();
  void OnTurnState(const GameTurnBloc::State& state);
  void OnTimerState(const TurnTimerBloc::State& state);
  void OnQuitOrExpired();
  void StopWaitingAt(Step step);

  Task<> ShowViewSoon();
  Task<> CountDown();
  void ShowTimeLeft();
  bool IsBlitz() const;
  bool IsQuitOrExpired() const;

  InstanceTracker::Registration _tracked{*this};
  WaitingForOpponentView& _view;
  GameTurnBloc& _gameTurnBloc;
  TurnTimerBloc& _turnTimerBloc;
  ServerTime& _serverTime;
  MatchBloc& _matchBloc;
  MatchLoaderBloc& _matchLoaderBloc;
  GameUIRepository& _gameUIRepository;
  Sequence<Step> _sequence{Step::MatchLoaded};
  bool _isReportTriggered = false;
  DateTime _expireTime;
  Subscriptions _lifecycleDisposables;
  Subscriptions _matchDisposables;
  /// They end with the wait, so that none of one match's reaches into the next.
  TaskScope _matchTasks;
};

}  // namespace pelmar
