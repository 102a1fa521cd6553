/*
 * Assembles the views that lie over the table and returns them as a bundle of references. Each
 * view gets a sheet that fills its parent, and later views take earlier ones: the exit button sits
 * on the nav bar, and the game-over card is given the player panels. The hosted flag decides who
 * handles the exit button and how the reloader is injected. The menu button comes by a separate
 * call, as it needs a finished nav bar.
 */
#include "scene/hud/hud.h"

#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/injection.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/hud/game_nav_bar.h"
#include "scene/hud/game_over/game_over_modal.h"
#include "scene/hud/game_over/game_over_modal_manager.h"
#include "scene/hud/game_reloader.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/hud/scenery/banners.h"
#include "scene/hud/scenery/game_over_card.h"
#include "scene/hud/scenery/match_captions.h"
#include "scene/hud/scenery/player_panels.h"
#include "scene/hud/scenery/reload_prompt.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/buttons.h"

namespace pelmar {
namespace {

// Measured from the top right corner, so negative values move the button left and down into the
// screen.
constexpr Vec2 kMenuButtonPosition{-82, -90};

SceneObject& Sheet(SceneObject& table, std::string name) { return table.AddChild(std::move(name), Place::Fill()); }

SceneObject& ModalSheet(SceneObject& table, std::string name, int depth) {
  return Sheet(table, std::move(name)).Add<SortingGroup>(SortingLayer::kModals, depth).Object();
}

Button& BuildExitButton(GameNavBar& navBar, bool isHosted) {
  Button& exit = BackButton(navBar.Object(), "exit");
  // A sorting group of its own lifts the button out of the nav bar's sheet; at depth 20 it stays
  // above the game-over modal at 10.
  exit.Object().Add<SortingGroup>(SortingLayer::kModals, ModalDepth::kExitButton);
  return isHosted ? exit.OnClick(navBar, &GameNavBar::BackButtonTapped) : exit;
}

// The hosted reloader is returned without injection, since the scene's scope registers it;
// otherwise it is injected here.
GameReloader& BuildReloader(SceneObject& parent, bool isHosted) {
  auto& reloader = BuildReloadPrompt(Sheet(parent, "reloader").Add<SortingGroup>(SortingLayer::kReloadPrompt).Object());
  return isHosted ? reloader : InjectFromScene(reloader);
}

}  // namespace

Hud BuildHud(SceneObject& table, SceneObject& always, const HudOptions& options) {
  auto& navBar = Sheet(table, "nav-bar").Add<GameNavBar>();
  auto& players = BuildPlayerPanels(Sheet(table, "players"), ModalSheet(table, "scoring", ModalDepth::kBanner));
  SceneObject& gameOverSheet = ModalSheet(table, "game-over", ModalDepth::kGameOver);
  // Has to come before the return, which looks up the actions under this sheet: building the card
  // is what adds them.
  auto& gameOver = BuildGameOverCard(gameOverSheet, players, options);
  // Members are initialized in the order written, so these sheets are added after the four made
  // above.
  return {.NavBar = navBar,
          .ExitButton = BuildExitButton(navBar, options.IsHosted),
          .Description = BuildMatchDescription(Sheet(table, "match-description")),
          .Players = players,
          .PlayersAnimator = *players.Object().Get<Animator>(),
          .Stats = BuildGameStats(Sheet(table, "game-stats")),
          .JuiceBox = BuildJuiceBox(ModalSheet(table, "juice-box", ModalDepth::kBanner)),
          .LockedRound = BuildLockedRoundBanner(ModalSheet(table, "locked-round", ModalDepth::kBanner)),
          .GameOver = gameOver,
          .GameOverActions = *gameOverSheet.Find<GameOverModalActions>(),
          .GameOverManager = gameOverSheet.Add<GameOverModalManager>(gameOver),
          .Reloader = BuildReloader(always, options.IsHosted)};
}

void AddMenuButton(GameNavBar& navBar, GameMenu& menu) {
  const Place corner = Place::At(Anchor::kTopRight, kMenuButtonPosition, kIconPlace.Size);
  navBar.AttachMenu(menu, IconButton(navBar.Object(), "menu", "menu", corner));
}

}  // namespace pelmar
