/*
 * Joins the shared parts with the given game into a new touch handler, which the caller then owns.
 */
#include "scene/touch/game_touch_handler_factory.h"

#include "scene/touch/game_touch_handler.h"

namespace pelmar {

std::unique_ptr<GameTouchHandler> GameTouchHandlerFactory::Create(Game& game) const {
  return std::make_unique<GameTouchHandler>(game, _gameViewRefs, _currentMatch, _asl, _publishStatusBloc,
                                            _gameTurnBloc);
}

}  // namespace pelmar
