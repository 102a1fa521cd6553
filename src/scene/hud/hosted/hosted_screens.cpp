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
constexpr Vec2 kSpinnerPosition{-200, -90};
constexpr float kSpinnerSize = 52;
/// A send that is answered promptly shows nothing.
constexpr float kSpinnerDelay = 0.3f;

constexpr Vec2 kWaitingPosition{0, 420};
constexpr Vec2 kWaitingSize{680, 120};
constexpr Insets kWaitingText{.Left = 48, .Right = 130};
constexpr Vec2 kCountdownPosition{-62, 0};
constexpr float kCountdownSize = 96;

constexpr Place kFallbackLogo{.Position = {0, 300}, .Size = {560, 420}};
constexpr Place kFallbackColumn{.Position = {0, -140}, .Size = {640, 0}};

/// Leaves a line out of the menu while any of the conditions holds.
void HideWhen(Animator& animator, Button& line, const std::vector<AnimatorCondition>& conditions) {
  const auto shown = ActiveOf(line.Object());
  auto& layer = animator.Layer().Otherwise(Tween().Set(shown, true));
  for (const auto& condition : conditions) layer.When(std::vector{condition}, Tween().Set(shown, false));
}

void AddMenuLines(SceneObject& card, Animator& animator, GameMenu& menu) {
  const std::vector<AnimatorCondition> nobodyThere{{GameMenu::GameTypeAnimKey, GameMenu::GameTypeValue(MatchType::AI)},
                                                   {GameMenu::MutedAnimKey, true}};
  HideWhen(animator, MenuButton(card, "stats", "stats", "Your record").OnClick(menu, &GameMenu::GoToStatsView),
           nobodyThere);
  HideWhen(animator, MenuButton(card, "mute", "mute", "Mute opponent").OnClick(menu, &GameMenu::BlockUserAndMuteMatch),
           nobodyThere);
  HideWhen(animator, MenuButton(card, "resign", "flag", "Resign", Theme::kCoral).OnClick(menu, &GameMenu::Resign),
           {{GameMenu::IsActiveMatchAnimKey, false}});
  HideWhen(animator,
           MenuButton(card, "delete", "trash", "Delete match", Theme::kCoral).OnClick(menu, &GameMenu::Delete),
           {{GameMenu::IsActiveMatchAnimKey, true}});
}

Label& Countdown(SceneObject& pill) {
  auto& disc =
      Plate(pill, Theme::kAmber, Theme::kRound, Place::At(Anchor::kRight, kCountdownPosition, Vec2(kCountdownSize)));
  return FittedText(disc.Object(), "waiting-countdown", "", Theme::kControl.In(Theme::kInk), Place::Fill());
}

}  // namespace

GameMenu& BuildGameMenu(SceneObject& parent) {
  auto& holder = parent.AddChild("game-menu", Place::Fill());
  holder.Add<SortingGroup>(SortingLayer::kModals, ModalDepth::kMenu);
  auto& animator = holder.Add<Animator>();
  auto& menu = holder.Add<GameMenu>(animator);
  auto& card = ModalCard(holder, "Match");
  AddMenuLines(card, animator, menu);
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
  animator.Layer().When(kBusy, Spin(spinner));
  InjectFromScene(holder.Add<NetworkActivityIndicator>(animator, kBusy));
}

WaitingForOpponentView& BuildWaitingView(SceneObject& parent) {
  auto& pill =
      RimmedPlate(parent, Theme::kPanel, Theme::kRound, Place::At(Anchor::kBottom, kWaitingPosition, kWaitingSize))
          .Object();
  pill.Add<SortingGroup>(SortingLayer::kBoneyardPanel);
  FittedText(pill, "waiting", "Waiting for opponent", Theme::kBody, Place::Fill(kWaitingText));
  auto& animator = pill.Add<Animator>();
  PopWith(animator, WaitingForOpponentView::kIsVisible, pill);
  return pill.Add<WaitingForOpponentView>(animator, pill.Add<MultipleText>(Countdown(pill)));
}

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
  card.Parent()->SetActive(false);
  PrimaryButton(card, "resume", "Resume").OnClick(holder.Add<PausedOverlay>(*card.Parent()), &PausedOverlay::Resume);
}

}  // namespace pelmar
