/*
 * Makes a controller from the services the factory holds plus the given game and match id; the
 * caller owns the result.
 */
#include "scene/flow/game_controller_factory.h"

#include "scene/flow/game_controller.h"

namespace pelmar {

std::unique_ptr<GameController> GameControllerFactory::Create(Game& game, const std::string& matchUuid) const {
  return std::make_unique<GameController>(game, _gameTurnBloc, _currentMatch, _interstitialTracker, _publishStatusBloc,
                                          _asl, matchUuid);
}

}  // namespace pelmar
