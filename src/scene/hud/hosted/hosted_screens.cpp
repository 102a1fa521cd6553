/*
 * Builds the hosted edition's screens from the shared widgets. The menu, the network spinner and
 * the waiting plate work alike: the builder binds animator keys to tweens, and the view class is
 * given the animator whose keys drive them. Buttons call straight into the methods of their view.
 * The network indicator and the fallback view are injected here, while the menu and the waiting
 * view are returned to the caller.
 */
#include "scene/hud/hosted/hosted_screens.h"

#include "platform/ui/scene/injection.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/hud/hosted/game_menu.h"
#include "scene/hud/hosted/network_activity_indicator.h"
#include "scene/hud/hosted/no_match_fallback_view.h"
#include "scene/hud/hosted/paused_overlay.h"
#include "scene/hud/hosted/waiting_for_opponent_view.h"
#include "scene/hud/hud.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr const char* kBusy = "Busy";
// Measured from the top right corner: 200 to the left and 90 down.
constexpr Vec2 kSpinnerPosition{-200, -90};
constexpr float kSpinnerSize = 52;
/// A send that is answered promptly shows nothing.
constexpr float kSpinnerDelay = 0.3f;

constexpr Place kWaitingPlate{.Size = {680, 440}};
constexpr Place kWaitingSpinner{.Position = {0, 56}, .Size = {230, 230}};
// Shares the spinner's centre and fits within it: the corners lie about 73 from the centre, and
// the spinner reaches 115 to each side.
constexpr Place kWaitingCountdown{.Position = kWaitingSpinner.Position, .Size = {116, 90}};
// Clear of the spinner: the text spans -169 to -99 in height and the spinner -59 to 171, both
// within the plate's 220 up and down.
constexpr Place kWaitingText{.Position = {0, -134}, .Size = {600, 70}};

constexpr Place kFallbackLogo{.Position = {0, 300}, .Size = {560, 420}};
constexpr Place kFallbackColumn{.Position = {0, -140}, .Size = {640, 0}};

/// Leaves a line out of the menu while any of the conditions holds.
void HideWhen(Animator& animator, Button& line, const std::vector<AnimatorCondition>& conditions) {
  const auto shown = ActiveOf(line.Object());
  auto& layer = animator.Layer().Otherwise(Tween().Set(shown, true));
  // Each condition gets a When of its own, so that one is enough to hide the line. In an AI match
  // the game type hides "mute" although the muted flag is false.
  for (const auto& condition : conditions) layer.When(std::vector{condition}, Tween().Set(shown, false));
}

void AddMenuLines(SceneObject& card, Animator& animator, GameMenu& menu) {
  // An AI match sets game type 0, muted false and active false, which leaves only "delete". An
  // active casual match with an opponent who is not muted shows "stats", "mute" and "resign".
  const std::vector<AnimatorCondition> nobodyThere{{GameMenu::GameTypeAnimKey, GameMenu::GameTypeValue(MatchType::AI)},
                                                   {GameMenu::MutedAnimKey, true}};
  HideWhen(animator, MenuButton(card, "stats", "stats", "Your record").OnClick(menu, &GameMenu::GoToStatsView),
           nobodyThere);
  HideWhen(animator, MenuButton(card, "mute", "mute", "Mute opponent").OnClick(menu, &GameMenu::BlockUserAndMuteMatch),
           nobodyThere);
  // This line and the next test the same flag for opposite values, so the menu offers one of the
  // two and not both.
  HideWhen(animator, MenuButton(card, "resign", "flag", "Resign", Theme::kCoral).OnClick(menu, &GameMenu::Resign),
           {{GameMenu::IsActiveMatchAnimKey, false}});
  HideWhen(animator,
           MenuButton(card, "delete", "trash", "Delete match", Theme::kCoral).OnClick(menu, &GameMenu::Delete),
           {{GameMenu::IsActiveMatchAnimKey, true}});
}

}  // namespace

GameMenu& BuildGameMenu(SceneObject& parent) {
  auto& holder = parent.AddChild("game-menu", Place::Fill());
  holder.Add<SortingGroup>(SortingLayer::kModals, ModalDepth::kMenu);
  auto& animator = holder.Add<Animator>();
  auto& menu = holder.Add<GameMenu>(animator);
  auto& card = ModalCard(holder, "Match");
  AddMenuLines(card, animator, menu);
  // Both ways of closing only clear the show key, and the animator binding below takes the card
  // away.
  CloseButton(card, "close-menu").OnClick(menu, &GameMenu::Hide);
  OutsideOf(card).OnClick(menu, &GameMenu::Hide);
  OpenModalWith(animator, GameMenu::ShowAnimKey, card);
  return menu;
}

void BuildNetworkIndicator(SceneObject& parent) {
  auto& holder =
      parent.AddChild("network-indicator", Place::At(Anchor::kTopRight, kSpinnerPosition, Vec2(kSpinnerSize)));
  auto& spinner = Icon(holder, "spinner", Theme::kMint, Place::Fill()).Object();
  auto& animator = holder.Add<Animator>();
  animator.Layer().When(kBusy, FadeIn(spinner).After(kSpinnerDelay)).Otherwise(FadeOut(spinner));
  // On a layer of its own, so that the turning and the fading run side by side.
  animator.Layer().When(kBusy, Spin(spinner));
  InjectFromScene(holder.Add<NetworkActivityIndicator>(animator, kBusy));
}

WaitingForOpponentView& BuildWaitingView(SceneObject& parent) {
  auto& plate = RimmedPlate(parent, Theme::kPanel, Theme::kModalCorner, kWaitingPlate).Object();
  plate.Add<SortingGroup>(SortingLayer::kBoneyardPanel);
  auto& spinner = Icon(plate, "spinner", Theme::kAmber, kWaitingSpinner).Object();
  // Starts empty, since the view gets this label through the MultipleText below and fills in the
  // time.
  auto& countdown = FittedText(plate, "waiting-countdown", "", Theme::kHeading, kWaitingCountdown);
  FittedText(plate, "waiting", "Waiting for opponent", Theme::kControl, kWaitingText);
  auto& animator = plate.Add<Animator>();
  PopWith(animator, WaitingForOpponentView::kIsVisible, plate);
  animator.Layer().When(WaitingForOpponentView::kIsVisible, Spin(spinner));
  return plate.Add<WaitingForOpponentView>(animator, plate.Add<MultipleText>(countdown));
}

// Returns the screen and not its view, because the caller hands the whole object to
// DisableDuringMatch.
SceneObject& BuildFallbackScreen(SceneObject& parent) {
  auto& screen = parent.AddChild("fallback", Place::Fill());
  auto& view = InjectFromScene(screen.Add<NoMatchFallbackView>());
  Art(screen, "app/logo", kFallbackLogo);
  auto& column = Column(screen, kFallbackColumn, Theme::kPadding);
  Text(column, "no-match", "No match on the table", Theme::kControl.In(Theme::kMint));
  PrimaryButton(column, "fallback-exit", "Go back").OnClick(view, &NoMatchFallbackView::ExitGame);
  return screen;
}

void BuildPausedOverlay(SceneObject& parent) {
  auto& holder = parent.AddChild("paused-overlay", Place::Fill());
  holder.Add<SortingGroup>(SortingLayer::kPaused);
  auto& card = ModalCard(holder, "Paused");
  // The overlay starts hidden. The object switched off here is the one that PausedOverlay is given
  // below, while the component itself sits on the holder, which stays active.
  card.Parent()->SetActive(false);
  PrimaryButton(card, "resume", "Resume").OnClick(holder.Add<PausedOverlay>(*card.Parent()), &PausedOverlay::Resume);
}

}  // namespace pelmar
