/*
 * Keeps one page active at a time and picks the default one when the overlay is enabled or the
 * user changes.
 */
#include "emulator/shell/menu_nav.h"

#include <algorithm>

#include "core/records/local_user.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

void MenuNav::SetDependencies(LocalUser& localUser) {
  _localUser = &localUser;
  OnDependenciesSet();
}

void MenuNav::Init() {
  InjectedBehaviour::Init();
  _subscriptions += _localUser->OnChanges()
                        .SkipWhile([this](const auto&) { return !IsActiveAndEnabled(); })
                        .Subscribe([this](const Option<UserPtr>& user) { ShowViewFor(user.IsSomething()); });
}

void MenuNav::ShowDefaultView() {
  // OnEnabled may come before the dependencies are set, hence the null check.
  if (_localUser && IsActiveAndEnabled()) ShowViewFor(_localUser->HasValue());
}

void MenuNav::ShowMenuView(View view) {
  for (const auto& item : _navItems) {
    if (item.view != view) item.page.SetActive(false);
  }
  const auto shown = std::ranges::find(_navItems, view, &NavItem::view);
  // By now the other pages are off. A view without an entry therefore leaves no page showing,
  // keeps the old title and raises nothing.
  if (shown == _navItems.end()) return;
  shown->page.SetActive(true);
  _titleText.SetText(shown->title);
  OnViewShown.Raise(view);
}

}  // namespace pelmar
