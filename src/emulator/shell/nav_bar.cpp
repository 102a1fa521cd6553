/*
 * Mirrors the signed-in user and the server setting in the header, and switches the two groups of
 * objects that depend on being signed in. Logout only clears the user; the change then arrives
 * through the subscription made in Init.
 */
#include "emulator/shell/nav_bar.h"

#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"
#include "services/settings/game_settings.h"

namespace pelmar {

void NavBar::SetDependencies(LocalUser& localUser, GameSettings& gameSettings) {
  _localUser = &localUser;
  _gameSettings = &gameSettings;
  OnDependenciesSet();
}

void NavBar::Init() {
  InjectedBehaviour::Init();
  _subscriptions += _gameSettings->OnStateUpdated.Subscribe([this](const auto&) { ShowServer(); });
  // Shows the present state once, without waiting for the first change.
  ShowServer();
  SetLoggedIn(_localUser->Value());
  _subscriptions += _localUser->OnChanges()
                        .SkipWhile([this](const auto&) { return !IsActiveAndEnabled(); })
                        .Subscribe([this](const Option<UserPtr>& user) { SetLoggedIn(user); });
}

void NavBar::ShowServer() {
  // Three outcomes: no settings value yet gives UNKNOWN, otherwise the flag chooses PROD or DEV.
  const auto isProd = _gameSettings->State().Bind(&GameSettingsState::IsProd);
  _parts.ServerEnvText.SetText(!isProd ? "UNKNOWN" : *isProd ? "PROD" : "DEV");
}

void NavBar::SetLoggedIn(const Option<UserPtr>& user) {
  for (auto* object : _loggedInGroup) object->SetActive(user.IsSomething());
  for (auto* object : _loggedOutGroup) object->SetActive(user.IsNothing());
  _parts.UsernameText.SetText(user ? (*user)->Username : "");
  _parts.UserUuidText.SetText(user ? (*user)->Uuid : "");
}

}  // namespace pelmar
