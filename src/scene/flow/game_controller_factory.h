/*
 * Keeps the services that outlast a single game, so that a caller supplies just the game and its
 * match id. It owns none of them, and the controllers hold the same references, so the services
 * must outlive both the factory and the controllers it makes. The game must outlive its controller
 * too.
 */
#pragma once

#include <memory>
#include <string>

namespace pelmar {

class AppStateLogger;
class CurrentMatch;
class Game;
class GameController;
class GameTurnBloc;
class InterstitialTracker;
class PublishStatusBloc;

/// Holds what every controller needs, and makes one for each loaded game.
class GameControllerFactory {
 public:
  GameControllerFactory(CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc,
                        InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
                        AppStateLogger* asl)
      : _currentMatch(currentMatch),
        _gameTurnBloc(gameTurnBloc),
        _interstitialTracker(interstitialTracker),
        _publishStatusBloc(publishStatusBloc),
        _asl(asl) {}

  std::unique_ptr<GameController> Create(Game& game, const std::string& matchUuid) const;

 private:
  CurrentMatch& _currentMatch;
  GameTurnBloc& _gameTurnBloc;
  InterstitialTracker& _interstitialTracker;
  PublishStatusBloc& _publishStatusBloc;
  AppStateLogger* _asl;
};

}  // namespace pelmar
