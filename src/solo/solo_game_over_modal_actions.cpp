/*
 * Starts a rematch from the game-over modal's button and then hides the modal.
 */
#include "solo/solo_game_over_modal_actions.h"

#include "platform/ui/controls/button.h"
#include "solo/solo_game_manager.h"

namespace pelmar {

void SoloGameOverModalActions::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions,
                                               SoloGameManager& soloGameManager) {
  GameOverModalActions::SetDependencies(currentMatch, matchActions);
  // The inherited constructor cannot take the manager, so the pointer is null until this call,
  // which must precede the first tap.
  _soloGameManager = &soloGameManager;
}

void SoloGameOverModalActions::OnStart() {
  _subscriptions += _rematchButton.Clicked.Subscribe([this] { HandleSoloRematch(); });
}

void SoloGameOverModalActions::HandleSoloRematch() {
  if (BlockAllButtonTaps()) return;
  _soloGameManager->Rematch();
  Hide();
}

}  // namespace pelmar
