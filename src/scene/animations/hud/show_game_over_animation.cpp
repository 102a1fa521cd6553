/*
 * Hands its guarded completion to the modal manager, or completes at once when that manager has
 * been destroyed.
 */
#include "scene/animations/hud/show_game_over_animation.h"

#include "scene/hud/game_over/game_over_modal_manager.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {

void ShowGameOverAnimation::Run(GameViewRefs& gameViewRefs) {
  GameOverModalManager& manager = gameViewRefs.GameOverModalManager();
  manager.IsDestroyed() ? Complete() : manager.Show(Completion());
}

}  // namespace pelmar
