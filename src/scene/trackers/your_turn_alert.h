#pragma once

#include "core/logs/instance_tracker.h"
#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class MatchBloc;
class MatchLoaderBloc;

/// Plays a cue a moment after another player has handed the turn to the local one.
class YourTurnAlert {
 public:
  YourTurnAlert(MatchLoaderBloc& matchLoaderBloc, MatchBloc& matchBloc)
      : _matchLoaderBloc(matchLoaderBloc), _matchBloc(matchBloc) {}

  void Start();

 private:
  void OnMatchChanged();
  static Task<> PlayCueSoon();

  InstanceTracker::Registration _tracked{*this};
  MatchLoaderBloc& _matchLoaderBloc;
  MatchBloc& _matchBloc;
  /// It carries over from one match to the next.
  bool _isPlayersTurn = false;
  Subscriptions _lifecycleDisposables;
  Subscriptions _matchDisposables;
  TaskScope _tasks;
};

}  // namespace pelmar
