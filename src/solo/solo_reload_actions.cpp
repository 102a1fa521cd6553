/*
 * Opens the saved game again when the reload prompt is confirmed, for as long as the subscription
 * is kept.
 */
#include "solo/solo_reload_actions.h"

#include "scene/hud/game_reloader.h"
#include "solo/solo_game_manager.h"

namespace pelmar {

void SoloReloadActions::SetDependencies(SoloGameManager& soloGameManager) {
  Keep(_prompt.OnConfirmReload.Subscribe([&soloGameManager] { soloGameManager.OpenSavedGame(); }));
}

}  // namespace pelmar
