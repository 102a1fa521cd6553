/*
 * Builds the emulator's scene: a scope with the two repositories, and a full-size overlay holding
 * five pages, a header and a tab bar. MenuNav is the hub. Each page is entered in it while being
 * built, a tap on a tab goes through NavBar to its ShowMenuView, and OnViewShown comes back to
 * recolour the tabs. The parts must be built in that order, since the header takes the nav and the
 * tabs take both. Click handlers hold plain references to components of this scene, so they rely
 * on those components living as long as the buttons.
 */
#include "emulator/scenery/emulator_scene.h"

#include "emulator/repositories/proxy_match_repository.h"
#include "emulator/repositories/proxy_user_repository.h"
#include "emulator/scenery/page_builders.h"
#include "emulator/shell/game_overlay_menu.h"
#include "emulator/shell/nav_bar.h"
#include "emulator/shell/platform_client_proxy.h"
#include "match/blocs/match_loader_bloc.h"
#include "platform/ui/input/touch_area.h"
#include "platform/ui/scene/injection.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/fields.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/press_feedback.h"
#include "scene/widgets/text.h"
#include "services/settings/game_settings.h"

namespace pelmar {
namespace {

using View = MenuNav::View;

constexpr float kMargin = 64;
constexpr int kAboveAllInTheLayer = 1000;

constexpr float kHeaderHeight = 330;
constexpr float kTitleY = -120;
constexpr float kTitleHeight = 130;
constexpr Vec2 kServerSize{200, 72};
constexpr float kServerTextInset = 20;
constexpr float kUserY = -255;
constexpr float kUserAvatarSize = 96;
constexpr Insets kUserName{.Left = 124, .Right = 150, .Bottom = 52};
constexpr Insets kUserUuid{.Left = 124, .Right = 150, .Top = 66, .Bottom = 6};
constexpr TextLook kUuidLook{30, Theme::kMint, 0, HorizontalAlign::Left};

constexpr float kTabBarHeight = 200;
constexpr float kTabBarLift = 36;
constexpr float kTabPadding = 16;
constexpr Vec2 kTabIconPosition{0, 26};
constexpr float kTabTextY = 40;
constexpr TextLook kTabLook{36, Theme::kMint};

// Keeps a page clear of the header above and the tab bar below: its top lies 330 plus one gap
// down, its bottom 36 + 200 = 236 plus one gap up. A change to the header or the bar carries over
// by itself.
constexpr Insets kPageInsets{.Left = kMargin,
                             .Right = kMargin,
                             .Top = kHeaderHeight + Theme::kGap,
                             .Bottom = kTabBarLift + kTabBarHeight + Theme::kGap};

class EmulatorLifetimeScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    builder.Register<ProxyUserRepository>(Lifetime::Single);
    builder.Register<ProxyMatchRepository>(Lifetime::Single);
  }
};

/// A page that is not showing yet. Gives its column.
SceneObject& Page(MenuNav& nav, View view, std::string title) {
  // The scrolling column is not the page itself. Its parent is, and that is what the nav switches
  // on and off, so the frame disappears together with its content.
  auto& column = ScrollListOnFelt(nav.Object(), Place::Fill(kPageInsets));
  auto& page = *column.Parent();
  // Without this, all five pages would lie on top of each other until the nav first shows one.
  page.SetActive(false);
  nav.AddNavItem({view, std::move(title), page});
  return column;
}

MenuNav& BuildPages(SceneObject& overlay) {
  const auto titlePlace = Place::Across(Anchor::kTop, kTitleY, kTitleHeight, kMargin);
  // The nav must exist before the pages, as Page() enters each of them in it. A view requested
  // while the list is still empty does no harm, because ShowMenuView returns when it finds no
  // entry.
  auto& nav = InjectFromScene(overlay.Add<MenuNav>(Text(overlay, "page-title", "", Theme::kTitle.Left(), titlePlace)));
  BuildLoginPage(Page(nav, View::Login, "Welcome"));
  BuildMatchesPage(Page(nav, View::Matches, "Matches"));
  // Only this page takes the nav, to leave for the default view once a match has been created.
  BuildCreateMatchPage(Page(nav, View::CreateMatch, "New match"), nav);
  BuildSettingsPage(Page(nav, View::Settings, "Settings"));
  BuildConsolePage(Page(nav, View::TMTest, "Console"));
  return nav;
}

Label& ServerBadge(SceneObject& overlay) {
  // The position is that of the centre, so half the width is added to the margin: 64 + 200 / 2 =
  // 164 from the right edge, which leaves the badge's right side exactly on the margin.
  const auto place = Place::At(Anchor::kTopRight, {-kMargin - kServerSize.x / 2, kTitleY}, kServerSize);
  auto& badge = RimmedPlate(overlay, Theme::kTray, Theme::kRound, place).Object();
  return FittedText(badge, "server", "", Theme::kCaption, Place::Fill(Insets::Sides(kServerTextInset)));
}

NavBar& BuildHeader(SceneObject& overlay, MenuNav& nav) {
  const auto line = Place::Across(Anchor::kTop, kUserY, Theme::kTouchSize, kMargin);
  auto& user = overlay.AddChild("user", line);
  Avatar(user, Place::Pinned(Anchor::kLeft, {0, 0}, Vec2(kUserAvatarSize)));
  auto& name = Text(user, "user-name", "", Theme::kBody.Left(), Place::Fill(kUserName));
  auto& uuid = Text(user, "user-uuid", "", kUuidLook, Place::Fill(kUserUuid));

  auto& bar = InjectFromScene(overlay.Add<NavBar>(NavBar::Parts{nav, name, uuid, ServerBadge(overlay)}));
  IconButton(user, "logout", "logout", Place::Pinned(Anchor::kRight, {0, 0}, Vec2(Theme::kTouchSize))).OnClick([&bar] {
    bar.Logout();
  });
  // Joining a group merely stores a pointer. The object keeps its present state until the bar's
  // next SetLoggedIn, so anything added here late would show wrongly until the user changes.
  bar.AddToLoggedInGroup(user);
  // Shares its line with the user row. The two are in opposite groups, so SetLoggedIn shows one
  // and hides the other.
  bar.AddToLoggedOutGroup(Text(overlay, "", "Nobody is signed in", Theme::kNote.Left(), line).Object());
  return bar;
}

/// Amber on a lit ground while its page shows.
Button& Tab(SceneObject& tabs, MenuNav& nav, View view, std::string name, const std::string& icon, std::string text) {
  auto& button = tabs.AddChild(std::move(name)).Add<Button>();
  // The visuals hang on a child, so that the press feedback can shrink the face while the button's
  // own object keeps the size that the bar's layout gives it.
  auto& face = button.Object().AddChild("face", Place::Fill());
  ShrinkWhilePressed(button, face);
  auto& ground = Plate(face, Theme::kGlass, Theme::kButtonCorner).Object();
  auto& picture = Icon(face, icon, Theme::kMint, Place::Centered(Vec2(Theme::kIconSize), kTabIconPosition));
  auto& label =
      Text(face, "", std::move(text), kTabLook, Place::Across(Anchor::kBottom, kTabTextY, LineOf(kTabLook).Size.y));
  // The button keeps the subscription because the callback refers to the button's own children.
  // Each tab hears of every view shown and compares it with its own, so the old tab dims in the
  // same pass that lights the new one.
  button.Keep(nav.OnViewShown.Subscribe([&ground, &picture, &label, view](View shown) {
    ground.SetActive(shown == view);
    picture.SetColor(shown == view ? Theme::kAmber : Theme::kMint);
    label.SetColor(picture.GetColor());
  }));
  return button;
}

SceneObject& TabBar(SceneObject& overlay) {
  // Again a centre: 36 + 200 / 2 = 136 above the bottom edge, so the bar spans 36 to 236. The same
  // lift serves as the margin at the sides.
  const auto place = Place::Across(Anchor::kBottom, kTabBarLift + kTabBarHeight / 2, kTabBarHeight, kTabBarLift);
  auto& tabs = RimmedPlate(overlay, Theme::kPanel, Theme::kPanelCorner, place).Object();
  tabs.Add<StackLayout>(Stacking{.Direction = Axis::Horizontal,
                                 .Padding = Insets::All(kTabPadding),
                                 .StretchesAcross = true,
                                 .SharesEqually = true});
  return tabs;
}

void BuildTabs(SceneObject& tabs, MenuNav& nav, NavBar& bar) {
  // `view` decides when the tab lights up and `show` what a tap opens, so both must name the same
  // page. The explicit `auto&` matters as well: a lambda's plain return type would drop the
  // reference and try to copy the scene object.
  const auto add = [&](View view, const char* name, const char* icon, const char* text,
                       void (NavBar::*show)()) -> auto& {
    return Tab(tabs, nav, view, name, icon, text).OnClick(std::bind_front(show, &bar)).Object();
  };
  bar.AddToLoggedOutGroup(add(View::Login, "nav-login", "user", "Sign in", &NavBar::ShowLoginView));
  bar.AddToLoggedInGroup(add(View::Matches, "nav-matches", "list", "Matches", &NavBar::ShowMatchesView));
  bar.AddToLoggedInGroup(add(View::CreateMatch, "nav-create", "plus", "New match", &NavBar::ShowCreateMatchView));
  // Settings and the console join no group and stay available either way. Signed out there are
  // three active tabs, signed in there are four.
  add(View::Settings, "nav-settings", "settings", "Settings", &NavBar::ShowSettingsView);
  add(View::TMTest, "nav-console", "console", "Console", &NavBar::ShowTMTestView);
}

void BuildOverlay(SceneObject& overlay) {
  overlay.Add<SortingGroup>(SortingLayer::kReloadPrompt, kAboveAllInTheLayer);
  // Sits on the overlay's root, so hiding it takes pages, header and tabs along. The nav is on the
  // same object, and its OnEnabled opens the default page when the overlay returns after a match.
  InjectFromScene(overlay.Add<PlatformClientProxy>());
  Felt(overlay).Add<TouchArea>();
  auto& nav = BuildPages(overlay);
  auto& bar = BuildHeader(overlay, nav);
  BuildTabs(TabBar(overlay), nav, bar);
}

}  // namespace

void AddEmulatorScene(LifetimeScope& app) {
  // The guard needs a name to last through AddScene, where the emulator's scope is created and
  // adopted by `app`. As a discarded temporary it would be gone before the scene is added.
  const auto parenthood = app.AdoptNewScopes();
  app.GetStage().AddScene("Emulator", [](SceneObject& scene) {
    // The scope goes in before the overlay, whose components are injected from the scene as they
    // are built.
    scene.Add<EmulatorLifetimeScope>();
    scene.AddChild("GameOverlayMenu").Add<GameOverlayMenu>();
    BuildOverlay(scene.AddChild("PlatformClientProxy", Place::Fill()));
  });
}

}  // namespace pelmar
