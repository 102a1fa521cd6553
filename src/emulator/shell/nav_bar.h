#pragma once

#include <utility>
#include <vector>

#include "core/records/local_user.h"
#include "emulator/shell/menu_nav.h"

namespace pelmar {

class GameSettings;

/// Tells who is signed in and on which server, and leads to the emulator's pages.
class NavBar : public InjectedBehaviour {
 public:
  struct Parts {
    MenuNav& Nav;
    Label& UsernameText;
    Label& UserUuidText;
    Label& ServerEnvText;
  };

  explicit NavBar(const Parts& parts) : _parts(parts) {}

  /// Has the object show only while somebody is signed in, or only while nobody is.
  void AddToLoggedInGroup(SceneObject& object) { _loggedInGroup.push_back(&object); }
  void AddToLoggedOutGroup(SceneObject& object) { _loggedOutGroup.push_back(&object); }

  void SetDependencies(LocalUser& localUser, GameSettings& gameSettings);

  void ShowMatchesView() { _parts.Nav.ShowMenuView(MenuNav::View::Matches); }
  void ShowLoginView() { _parts.Nav.ShowMenuView(MenuNav::View::Login); }
  void ShowCreateMatchView() { _parts.Nav.ShowMenuView(MenuNav::View::CreateMatch); }
  void ShowSettingsView() { _parts.Nav.ShowMenuView(MenuNav::View::Settings); }
  void ShowTMTestView() { _parts.Nav.ShowMenuView(MenuNav::View::TMTest); }
  void Logout() { _localUser->SetNothing(); }

 private:
  void Init() override;
  void ShowServer();
  void SetLoggedIn(const Option<UserPtr>& user);

  Parts _parts;
  std::vector<SceneObject*> _loggedInGroup;
  std::vector<SceneObject*> _loggedOutGroup;
  LocalUser* _localUser = nullptr;
  GameSettings* _gameSettings = nullptr;
};

}  // namespace pelmar
