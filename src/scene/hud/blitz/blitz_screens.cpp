/*
 * Builds the timer bars and the intro banner out of scene objects, and ties their looks to
 * animator keys. The components set those keys, and the layers declared here turn them into fades,
 * fills and clips. In the other direction, the intro clip calls back into its component for the
 * sounds and to report its end, so the component has to exist before the clip is made.
 */
#include "scene/hud/blitz/blitz_screens.h"

#include "platform/ui/input/touch_area.h"
#include "platform/ui/scene/injection.h"
#include "platform/ui/visuals/sorting_group.h"
#include "scene/hud/blitz/blitz_intro_ui.h"
#include "scene/hud/blitz/blitz_timer_bar.h"
#include "scene/hud/blitz/blitz_timers.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/multiple_text.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kBarY = -150;
constexpr float kBarHeight = 14;
constexpr float kBarInset = 64;
constexpr float kFlashSeconds = 0.25f;

constexpr Place kBolt{.Position = {0, 560}, .Size = {170, 170}};
constexpr Place kHeadline{.Position = {0, 380}, .Size = {900, 170}};
constexpr Place kVersus{.Position = {0, 60}, .Size = {160, 100}};
constexpr Place kPortrait{.Size = {280, 280}};
constexpr Place kName{.Position = {0, -210}, .Size = {460, 80}};
constexpr Place kCount{.Position = {0, -400}, .Size = {300, 260}};
constexpr Vec2 kContestantPosition{260, 60};
constexpr Vec2 kEntrance{420, 0};

constexpr float kPlayerEntersAt = 0.2f;
constexpr float kOpponentEntersAt = 0.5f;
constexpr float kBeatSeconds = 0.55f;

/// Turns coral and back, so that the warning is told by movement too.
void FlashWithWarning(Animator& animator, SceneObject& fill) {
  // The coral plate lies over the fill as its child, so it covers just the filled part and grows
  // with it.
  auto& alarm = Plate(fill, Theme::kCoral, Theme::kRound).Object();
  const auto fade = [&](float alpha) { return Tween(kFlashSeconds, Ease::SineInOut).To(AlphaOf(alarm), alpha); };
  // One flash takes 0.5 s, 0.25 s each way. Both keys must be true, so hiding the bar ends the
  // flashing even if the warning is still set.
  animator.Layer()
      .When({{BlitzTimerBar::ShowKey, true}, {BlitzTimerBar::WarningKey, true}}, fade(1).Then(fade(0)).Loop())
      .Otherwise(fade(0));
}

/// Spans half of the parent's width, from `left`.
BlitzTimerBar& TimerBar(SceneObject& parent, float left) {
  // The anchors stretch over half the parent and the negative width takes 64 off each end: in a
  // parent 1000 wide, a half is 500 and the bar 372. The bar hangs 150 below the top edge.
  const Place place{{0, kBarY}, {-2 * kBarInset, kBarHeight}, {left, 1}, {left + 0.5f, 1}};
  auto& track = Plate(parent, Theme::kHairline, Theme::kRound, place).Object();
  auto& fill = Plate(track, Theme::kAmber, Theme::kRound).Object();
  auto& animator = track.Add<Animator>();
  // The callback outlives this function, but it refers to the scene object itself and not to the
  // local name.
  animator.Follow(BlitzTimerBar::FillKey, [&fill](float share) { fill.SetPlace(LeftShare(share)); });
  FadeWith(animator, BlitzTimerBar::ShowKey, track);
  FlashWithWarning(animator, fill);
  return track.Add<BlitzTimerBar>(animator);
}

BlitzIntroUI::Contestant Contestant(SceneObject& figure, std::string labelName) {
  return {figure.Add<MultipleText>(Text(figure, std::move(labelName), "", Theme::kControl, kName)),
          Avatar(figure, kPortrait)};
}

Tween Entrance(SceneObject& figure, Vec2 from, float seconds, Tween::Callback sound) {
  // The figure is made transparent at the very start, so it is not seen standing in place before
  // its slide begins at `seconds`.
  return Tween().Set(AlphaOf(figure), 0).Insert(seconds, SlideIn(figure, from).OnStart(std::move(sound)));
}

/// One number of the count, which swells into view.
Tween Beat(Label& count, const char* number, Tween::Callback sound) {
  auto& object = count.Object();
  return Tween(kBeatSeconds, Ease::CubicOut)
      .OnStart([&count, number] { count.SetText(number); })
      .OnStart(std::move(sound))
      .Set(AlphaOf(object), 1)
      .FromTo(ScaleOf(object), 0.5f, 1);
}

// The beats run one after another, 1.65 s in all, each with its own chime.
Tween CountDown(Label& count, BlitzIntroUI& intro) {
  return Beat(count, "3", [&intro] { intro.PlayChime1(); })
      .Then(Beat(count, "2", [&intro] { intro.PlayChime2(); }))
      .Then(Beat(count, "1", [&intro] { intro.PlayChime3(); }));
}

Tween IntroClip(SceneObject& banner, SceneObject& player, SceneObject& opponent, BlitzIntroUI& intro) {
  auto& count = Text(banner, "", "", Theme::kDisplay, kCount);
  // The label still holds "1" from an earlier showing, so it stays transparent until the first
  // beat sets "3" and makes it visible.
  return FadeIn(banner)
      .Set(AlphaOf(count.Object()), 0)
      .With(Entrance(player, -kEntrance, kPlayerEntersAt, [&intro] { intro.PlaySwishLow(); }))
      .With(Entrance(opponent, kEntrance, kOpponentEntersAt, [&intro] { intro.PlaySwishHigh(); }))
      .Then(CountDown(count, intro))
      .Then(FadeOut(banner))
      .OnComplete([&intro] { intro.AnimationFinished(); });
}

SceneObject& IntroBanner(SceneObject& parent) {
  auto& banner = Scrim(parent);
  // The bones are out of reach anyway while it plays, and the player may still leave.
  banner.Get<TouchArea>()->SetEnabled(false);
  banner.Add<SortingGroup>(SortingLayer::kModals);
  Icon(banner, "bolt", Theme::kAmber, kBolt);
  Text(banner, "blitz-intro", "Blitz!", Theme::kBanner, kHeadline);
  Text(banner, "", "vs", Theme::kHeading.In(Theme::kMint), kVersus);
  return banner;
}

}  // namespace

BlitzTimers& BuildBlitzTimers(SceneObject& parent, BoneViews& boneViews) {
  auto& timers = parent.AddChild("blitz-timers", Place::Fill());
  auto& playerBar = TimerBar(timers, 0);
  auto& opponentBar = TimerBar(timers, 0.5f);
  return InjectFromScene(timers.Add<BlitzTimers>(playerBar, opponentBar, boneViews));
}

BlitzIntroUI& BuildBlitzIntro(SceneObject& parent) {
  auto& banner = IntroBanner(parent);
  // Mirrored to (-260, 60), on the left, which is also the side that the player slides in from.
  auto& player = banner.AddChild("player", {.Position = kContestantPosition * Vec2(-1, 1)});
  auto& opponent = banner.AddChild("opponent", {.Position = kContestantPosition});
  auto& animator = banner.Add<Animator>();
  auto& intro = banner.Add<BlitzIntroUI>(animator, Contestant(player, "intro-player-name"),
                                         Contestant(opponent, "intro-opponent-name"));
  animator.Layer()
      .On(BlitzIntroUI::kShowKey, IntroClip(banner, player, opponent, intro))
      .On(BlitzIntroUI::kHideKey, FadeOut(banner))
      .Otherwise(FadeOut(banner));
  // Injection comes last, once the animator has its clips.
  return InjectFromScene(intro);
}

}  // namespace pelmar
