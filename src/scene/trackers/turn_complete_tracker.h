#pragma once

#include <string>

#include "core/logs/instance_tracker.h"
#include "core/notifications/notification.h"
#include "core/records/match.h"
#include "match/blocs/game_turn_bloc.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class GameUIRepository;
class InterstitialTracker;
class MatchBloc;
class PublishStatusBloc;

/// Finds the quiet moment after a turn, a won round or a won game (published, and no longer animating) and tells the
/// host what it may show then: the next game, an interstitial or the rating prompt.
class TurnCompleteTracker {
 public:
  TurnCompleteTracker(InterstitialTracker& interstitialTracker, MatchBloc& matchBloc,
                      PublishStatusBloc& publishStatusBloc, GameUIRepository& gameUIRepo, GameTurnBloc& gameTurnBloc);

  void Start();

 private:
  /// What has happened since the host was last told.
  struct Progress {
    bool HasStartedTurn = false;
    bool HasCompletedTurn = false;
    bool HasWonRound = false;
    bool HasWonGame = false;
    bool HasScoredWhileAhead = false;
    bool HasPublishedTurn = false;
    bool HasCompletedAnimation = false;
  };

  void OnMatchChanged(const Option<MatchPtr>& match);
  void OnTurnState(const GameTurnBloc::State& state);
  void OnGoodGuyGained(const Notification& note);
  void AwaitQuietMoment(bool hasWonGame);

  void CheckPlacement();
  void SendUpdate(bool showNextGameCell);
  MatchType CurrentType() const;

  InstanceTracker::Registration _tracked{*this};
  InterstitialTracker& _interstitialTracker;
  MatchBloc& _matchBloc;
  PublishStatusBloc& _publishStatusBloc;
  GameUIRepository& _gameUIRepo;
  GameTurnBloc& _gameTurnBloc;
  std::string _currentMatchUuid;
  Progress _progress;
  Subscriptions _disposables;
};

}  // namespace pelmar
