#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class Button;
class GameMenu;
class IMatchActions;

/// The top of the table: the way out and, where the edition has one, the way into the game menu.
class GameNavBar : public Component {
 public:
  void SetDependencies(IMatchActions& matchActions) { _matchActions = &matchActions; }
  /// Binds the button to the menu.
  void AttachMenu(GameMenu& gameMenu, Button& gameMenuButton);

  void GameMenuTapped();
  void BackButtonTapped();

 private:
  GameMenu* _gameMenu = nullptr;
  IMatchActions* _matchActions = nullptr;
};

}  // namespace pelmar
