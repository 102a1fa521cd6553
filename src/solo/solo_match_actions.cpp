/*
 * Sends the table's actions through a throttle, so that of several within kThrottleWindow only the
 * first reaches Handle, where actions other than the two named do nothing.
 */
#include "solo/solo_match_actions.h"

#include "solo/solo_game_manager.h"

namespace pelmar {

SoloMatchActions::SoloMatchActions(SoloGameManager& soloGameManager) : _soloGameManager(soloGameManager) {
  _throttled = _matchActionSubject.AsStream().ThrottleFirst(kThrottleWindow).Subscribe([this](MatchAction action) {
    Handle(action);
  });
}

void SoloMatchActions::Handle(MatchAction action) {
  if (action == MatchAction::RematchAI) _soloGameManager.StartGame();
  if (action == MatchAction::ExitGame) _soloGameManager.ExitGame();
}

}  // namespace pelmar
