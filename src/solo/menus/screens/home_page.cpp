/*
 * Builds the home page from top to bottom and connects its buttons to the main menu and the
 * bridge. BuildHomePage() calls one helper for each section. The click handlers keep references to
 * the menu and the bridge, so both must live as long as the buttons can be clicked.
 */
#include "solo/menus/screens/home_page.h"

#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"
#include "solo/menus/solo_bridge.h"
#include "solo/menus/solo_button.h"
#include "solo/menus/solo_main_menu.h"

namespace pelmar {
namespace {

constexpr Place kLogo{.Position = {0, 660}, .Size = {680, 510}};
constexpr Place kName{.Position = {0, 290}, .Size = {1000, 260}};
constexpr Place kNotice{.Position = {0, 100}, .Size = {Theme::kContentWidth, 84}};
constexpr Place kNoticeIcon{.Position = {-364, 0}, .Size = {52, 52}};
constexpr Insets kNoticeText{.Left = 96, .Right = 32};
constexpr Place kChoices{.Position = {0, 30}, .Size = {Theme::kContentWidth, 0}, .Pivot = Anchor::kTop};
constexpr float kGroupGap = 20;
constexpr float kLinksY = 120;

constexpr float kFlourishScale = 1.04f;
constexpr float kFlourishSeconds = 0.1f;

// Makes a tile swell to 1.04 of its size and back when tapped, 0.1 seconds each way. The tiles
// arrive with their menu handler already set, and this registers a second one.
void AddFlourish(Button& button) {
  auto& object = button.Object();
  // Captures by reference, which holds because it is called only before this function returns.
  const auto scaleTo = [&](float scale) { return Tween(kFlourishSeconds, Ease::SineInOut).To(ScaleOf(object), scale); };
  // Each tile gets an animator of its own, so a tap moves that tile and not the others.
  auto& animator = object.Add<Animator>();
  animator.Layer().On(SoloButton::kTapped, scaleTo(kFlourishScale).Then(scaleTo(1)));
  // The SoloButton is added once, when the handler is made, and not at each click.
  button.OnClick([&solo = object.Add<SoloButton>(animator)] { solo.OnTapped(); });
}

void AddVariants(SceneObject& column, SoloMainMenu& menu) {
  AddFlourish(TileButton(column, "fives", "Fives", "Score on every multiple of five").OnClick([&menu] {
    menu.OnFivesClicked();
  }));
  AddFlourish(TileButton(column, "draw", "Draw", "Draw until you can play").OnClick([&menu] { menu.OnDrawClicked(); }));
  AddFlourish(
      TileButton(column, "block", "Block", "No boneyard: play or pass").OnClick([&menu] { menu.OnBlockClicked(); }));
}

void AddOtherMenus(SceneObject& row, SoloMainMenu& menu) {
  // Passes true because this button just opens the modal; closing it is left to others.
  QuietButton(row, "rules", "Rules").OnClick([&menu] { menu.ToggleRulesModal(true); });
  QuietButton(row, "settings", "Settings").OnClick([&menu] { menu.ToggleSettings(true); });
}

void AddLinks(SceneObject& page, SoloMainMenu& menu, SoloBridge& bridge) {
  auto& row = Row(page);
  // Placed from the bottom edge of the page, unlike the column of choices, so the links keep their
  // distance from that edge.
  row.SetPlace(Place::At(Anchor::kBottom, {0, kLinksY}, {Theme::kContentWidth, Theme::kTouchSize}));
  LinkButton(row, "privacy", "Privacy").OnClick([&menu] { menu.OnPrivacyPolicyClicked(); });
  LinkButton(row, "multiplayer", "Multiplayer").OnClick([&bridge] {
    // Set before the bridge opens, so that the source is already in place when the modal appears.
    bridge.SetBridgeSource("MainMenu");
    bridge.ToggleBridgeModal(true);
  });
  LinkButton(row, "support", "Support").OnClick([&menu] { menu.OnSupportClicked(); });
}

SceneObject& SavedGameNotice(SceneObject& page) {
  auto& notice = Plate(page, Theme::kPanel, Theme::kRound, kNotice).Object();
  Icon(notice, "warning", Theme::kCoral, kNoticeIcon);
  FittedText(notice, "saved-game-failure", "The saved game could not be opened.", Theme::kNote.In(Theme::kIvory),
             Place::Fill(kNoticeText));
  return notice;
}

}  // namespace

void BuildHomePage(SceneObject& page, Animator& animator, SoloMainMenu& menu, SoloBridge& bridge) {
  Art(page, "app/logo", kLogo);
  Text(page, "game-title", "Pelmar!", Theme::kDisplay, kName);
  // The notice is built with the page, whether or not a saved game has failed to open. It is tied
  // to kSavedGameFailed on the animator passed in, so that flag has to be raised there and not on
  // a tile's animator.
  PopWith(animator, SoloMainMenu::kSavedGameFailed, SavedGameNotice(page));
  auto& column = Column(page, kChoices);
  AddVariants(column, menu);
  // Sets the variants apart from the rules and settings buttons, which share one row in the same
  // column.
  Spacer(column, kGroupGap);
  AddOtherMenus(Row(column), menu);
  AddLinks(page, menu, bridge);
}

}  // namespace pelmar
