/*
 * Writes the chosen HUD parts straight from the kept game state and completes within Run; parts
 * whose flag is unset keep what they show.
 */
#include "scene/animations/hud/reset_hud_animation.h"

#include "scene/hud/game_stats_view.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/views/game_view_refs.h"

namespace pelmar {
namespace {

PlayerUIData PanelsOf(const GameData& data) {
  return {data.GoodGuy.Score, data.BadGuy.Score, data.IsGoodGuysTurn, data.IsOver};
}

}  // namespace

void ResetHUDAnimation::Run(GameViewRefs& gameViewRefs) {
  GameStatsView& stats = gameViewRefs.GameStatsView();
  // Flags combine as bits: Player with BoneyardCount is 1 + 4 = 5, which leaves the board count
  // untouched.
  if (LaysOut(LayoutFlags::Player))
    gameViewRefs.PlayerUIManager().LayoutForGame(HasData() ? PanelsOf(Data()) : PlayerUIData{});
  if (LaysOut(LayoutFlags::BoneyardCount)) stats.SetBoneyardCount(HasData() ? Data().Boneyard.Count() : 0);
  if (LaysOut(LayoutFlags::BoardCount)) stats.SetBoardCount(HasData() ? Data().Board.BoardCount : 0);
  Complete();
}

}  // namespace pelmar
