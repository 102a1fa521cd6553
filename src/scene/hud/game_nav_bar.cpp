/*
 * Routes the taps at the top of the table: one opens the game menu, the other asks the match
 * actions to exit. Without AttachMenu, a menu tap does nothing.
 */
#include "scene/hud/game_nav_bar.h"

#include "match/actions/i_match_actions.h"
#include "platform/ui/controls/button.h"
#include "scene/hud/hosted/game_menu.h"

namespace pelmar {

void GameNavBar::AttachMenu(GameMenu& gameMenu, Button& gameMenuButton) {
  _gameMenu = &gameMenu;
  Keep(gameMenuButton.Clicked.Subscribe([this] { GameMenuTapped(); }));
}

void GameNavBar::GameMenuTapped() {
  if (_gameMenu) _gameMenu->Show();
}

void GameNavBar::BackButtonTapped() { _matchActions->DoAction(MatchAction::ExitGame); }

}  // namespace pelmar
