#pragma once

#include "core/logs/instance_tracker.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class GameUIRepository;
class MatchBloc;
class MultiplayerMatch;

/// Tells the scene when the match on screen ends without a last move, because a player quit or ran out of time.
class QuitOrExpiredHandler {
 public:
  QuitOrExpiredHandler(MatchBloc& matchBloc, GameUIRepository& gameUIRepository)
      : _matchBloc(matchBloc), _gameUIRepository(gameUIRepository) {}

  void Start();

 private:
  void OnQuitOrExpired(const MultiplayerMatch& match);
  void ReportBlitzTimeout(const MultiplayerMatch& match);

  MatchBloc& _matchBloc;
  GameUIRepository& _gameUIRepository;
  InstanceTracker::Registration _tracked{*this};
  Subscription _endedMatches;
};

}  // namespace pelmar
