/*
 * Opens the modal if there is a saved game, then continues or deletes that game and closes. Both
 * pointers are null until SetDependencies() runs, so it must come before the other calls.
 */
#include "solo/menus/continue_game_modal.h"

#include "solo/solo_game_manager.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {

void ContinueGameModal::SetDependencies(SoloGameManager& soloGameManager, SoloSavedGameManager& soloSavedGameManager) {
  _soloGameManager = &soloGameManager;
  _soloSavedGameManager = &soloSavedGameManager;
}

void ContinueGameModal::CheckShowContinueGameModal() {
  if (_soloSavedGameManager->HasSavedGame()) OpenModal();
}

void ContinueGameModal::OnContinueGameClicked() {
  _soloGameManager->ContinueGame();
  CloseModal();
}

void ContinueGameModal::OnDeleteGameClicked() {
  _soloSavedGameManager->DeleteSavedGame();
  CloseModal();
}

}  // namespace pelmar
