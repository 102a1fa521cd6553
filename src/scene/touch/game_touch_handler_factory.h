/*
 * Keeps references to the shared parts, so that a caller of Create has to supply only the game.
 */
#pragma once

#include <memory>

namespace pelmar {

class AppStateLogger;
class CurrentMatch;
class Game;
class GameTouchHandler;
class GameTurnBloc;
class GameViewRefs;
class PublishStatusBloc;

/// Holds what every touch handler needs, and makes one for each loaded game.
class GameTouchHandlerFactory {
 public:
  GameTouchHandlerFactory(GameViewRefs& gameViewRefs, CurrentMatch& currentMatch, AppStateLogger* asl,
                          PublishStatusBloc& publishStatusBloc, GameTurnBloc& gameTurnBloc)
      : _gameViewRefs(gameViewRefs),
        _currentMatch(currentMatch),
        _asl(asl),
        _publishStatusBloc(publishStatusBloc),
        _gameTurnBloc(gameTurnBloc) {}

  // The caller needs the full definition of GameTouchHandler, because destroying the returned
  // pointer requires a complete type.
  std::unique_ptr<GameTouchHandler> Create(Game& game) const;

 private:
  // The factory and its handlers refer to the same objects, which must outlive both.
  GameViewRefs& _gameViewRefs;
  CurrentMatch& _currentMatch;
  AppStateLogger* _asl;
  PublishStatusBloc& _publishStatusBloc;
  GameTurnBloc& _gameTurnBloc;
};

}  // namespace pelmar
