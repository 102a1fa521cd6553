/*
 * Shows or clears three HUD views in one step and completes without waiting for them, so any
 * transition they play overlaps whatever comes next.
 */
#include "scene/animations/hud/show_hud_animation.h"

#include "scene/hud/game_stats_view.h"
#include "scene/hud/match_description_view.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {

void ShowHUDAnimation::Run(GameViewRefs& gameViewRefs) {
  if (_shouldShowHUD) {
    gameViewRefs.PlayerUIManager().Show();
    gameViewRefs.GameStatsView().Show();
    gameViewRefs.MatchDescriptionView().Show();
  } else {
    gameViewRefs.PlayerUIManager().ClearMatch();
    gameViewRefs.MatchDescriptionView().Hide();
    gameViewRefs.GameStatsView().Hide();
  }
  Complete();
}

}  // namespace pelmar
