#pragma once

#include <string>

#include "core/logs/instance_tracker.h"
#include "core/logs/optional_app_state_log.h"
#include "core/notifications/notification.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class CurrentMatch;
class Game;
class InterstitialTracker;

/// Joins one loaded game to its match: deals it or brings it up to the turns that arrive, records the steps that are
/// played here, and lets the table go on once they have been published.
class GameController {
 public:
  GameController(Game& game, GameTurnBloc& gameTurnBloc, CurrentMatch& currentMatch,
                 InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc, AppStateLogger* asl,
                 std::string matchUuid);
  ~GameController();

  /// Call it once, when the scene is ready.
  void StartGame();
  /// Has the scene clear the table.
  void ClearGame();

 private:
  void OnTurnState(const GameTurnBloc::State& state);
  void ShowTurnState(const GameTurnBloc::State& state);
  void OnEmptyTurn();
  void OnTurn(const GameTurnBloc::State& state);
  void UpdateGameData(const GameData& gameData);
  void ReplayGameTurnAfterStep(const GameTurn& gameTurn, int step);

  void OnPublishState(const PublishStatusBloc::State& state);
  void OnPublished();
  void OnPublishError(const PublishStatusBloc::Error& error) const;

  void AttachListeners();
  void Record(NotificationType type, const GameData& data);

  InstanceTracker::Registration _tracked{*this};
  Game& _game;
  GameTurnBloc& _gameTurnBloc;
  CurrentMatch& _currentMatch;
  InterstitialTracker& _interstitialTracker;
  PublishStatusBloc& _publishStatusBloc;
  OptionalAppStateLog _asl;
  std::string _matchUuid;
  bool _hasShownFirstTurn = false;
  /// A publish has been seen pending, and not yet completed.
  bool _isPublishing = false;
  /// Empty during a replay, whose steps have been recorded already.
  Subscriptions _listeners;
  Subscriptions _disposables;
};

}  // namespace pelmar
