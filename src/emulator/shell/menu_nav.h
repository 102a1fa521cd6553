#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app/injected_behaviour.h"
#include "platform/runtime/event.h"

namespace pelmar {

class Label;
class LocalUser;

/// Shows one of the emulator's pages at a time, and follows the user in and out.
class MenuNav : public InjectedBehaviour {
 public:
  enum class View { Login, Matches, CreateMatch, TMTest, Settings };

  struct NavItem {
    View view;
    std::string title;
    SceneObject& page;
  };

  explicit MenuNav(Label& titleText) : _titleText(titleText) {}

  Event<View> OnViewShown;

  void AddNavItem(NavItem item) { _navItems.push_back(std::move(item)); }
  void SetDependencies(LocalUser& localUser);

  /// The matches of whoever is signed in, or else the login.
  void ShowDefaultView();
  void ShowMenuView(View view);

 private:
  void Init() override;
  void OnEnabled() override { ShowDefaultView(); }
  void ShowViewFor(bool isSignedIn) { ShowMenuView(isSignedIn ? View::Matches : View::Login); }

  std::vector<NavItem> _navItems;
  Label& _titleText;
  LocalUser* _localUser = nullptr;
};

}  // namespace pelmar
