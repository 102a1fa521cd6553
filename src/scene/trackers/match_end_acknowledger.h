#pragma once

#include "core/logs/instance_tracker.h"
#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class CurrentMatch;
class IMatchRepository;

/// Tells the host that the local player has been shown the result of a multiplayer match.
class MatchEndAcknowledger {
 public:
  MatchEndAcknowledger(IMatchRepository& matchRepo, CurrentMatch& currentMatch)
      : _matchRepo(matchRepo), _currentMatch(currentMatch) {}

  void Start();

 private:
  void Acknowledge();

  InstanceTracker::Registration _tracked{*this};
  IMatchRepository& _matchRepo;
  CurrentMatch& _currentMatch;
  Subscription _modalWillShow;
  TaskScope _tasks;
};

}  // namespace pelmar
