/*
 * Passes the player's choice on to the game manager or to the multiplayer link. SetDependencies()
 * comes first, as both pointers start null.
 */
#include "solo/menus/exit_game_modal.h"

#include "solo/menus/multiplayer_invitation.h"
#include "solo/solo_game_manager.h"

namespace pelmar {

void ExitGameModal::SetDependencies(SoloGameManager& soloGameManager, IAnalytics& analytics) {
  _soloGameManager = &soloGameManager;
  _analytics = &analytics;
}

void ExitGameModal::OnExitGameClicked() { _soloGameManager->ExitGame(); }

// Hides the base method of this name, which opens the link without counting it.
void ExitGameModal::OnMultiplayerClicked() { AcceptMultiplayerInvitation(*_analytics, "ExitGameModal"); }

}  // namespace pelmar
