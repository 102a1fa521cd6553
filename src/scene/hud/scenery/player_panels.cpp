#include "scene/hud/scenery/player_panels.h"

#include <algorithm>

#include "platform/ui/layout/arranger.h"
#include "scene/hud/players/player_ui.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/hud/scenery/banner_spots.h"
#include "scene/hud/scenery/banners.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/multiple_text.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

/// Fast enough for the best play, 35 points, to be counted before its bones stop glowing and the game goes on.
constexpr float kPointsPerSecond = 125;

constexpr float kPanelY = -248;
constexpr float kPanelHeight = 170;
constexpr float kOuterMargin = 36;
constexpr float kInnerMargin = 18;
constexpr float kAvatarX = 90;
constexpr Vec2 kAvatarSize{120, 120};
constexpr float kTextIndent = 176;
constexpr float kTextMargin = 24;
constexpr float kNameBottom = 100;
constexpr float kNameTop = 14;
constexpr float kScoreTop = 62;
constexpr float kScoreBottom = 10;
constexpr TextLook kScoreLook{78, Theme::kIvory};
constexpr Vec2 kStampPosition{-66, -22};
constexpr Vec2 kSlideAway{0, 40};

constexpr float kBannerYAboveTheBoard = 300;
constexpr float kBannerYBetweenTheHands = -140;
constexpr float kBannerHoldSeconds = 0.42f;
constexpr float kBannerLingerSeconds = 0.15f;
/// The banner lands on the panel's score, at about that score's size, and goes only then; the whole of its leaving
/// takes as long as the count of a small score.
constexpr float kBannerLeavingSeconds = 0.35f;
constexpr float kLandedFadeSeconds = 0.07f;
constexpr float kBannerFlightSeconds = kBannerLeavingSeconds - kLandedFadeSeconds;
constexpr float kLandedScale = 0.45f;

/// The opponent's panel mirrors the player's.
struct Side {
  std::string Name;
  bool IsLeft;

  Vec2 Outer() const { return IsLeft ? Anchor::kLeft : Anchor::kRight; }
  Vec2 Inner() const { return IsLeft ? Anchor::kRight : Anchor::kLeft; }
  Vec2 Mirrored(Vec2 offset) const { return {IsLeft ? offset.x : -offset.x, offset.y}; }
  TextLook Aligned(const TextLook& look) const { return IsLeft ? look.Left() : look.Right(); }
  Place TextPlace(float top, float bottom) const {
    return Place::Fill({IsLeft ? kTextIndent : kTextMargin, IsLeft ? kTextMargin : kTextIndent, top, bottom});
  }
  Place PanelPlace() const {
    return {.Position = Mirrored({(kOuterMargin - kInnerMargin) / 2, kPanelY}),
            .Size = {-kOuterMargin - kInnerMargin, kPanelHeight},
            .AnchorMin = IsLeft ? Anchor::kTopLeft : Anchor::kTop,
            .AnchorMax = IsLeft ? Anchor::kTop : Anchor::kTopRight};
  }
};

PlayerUI& BuildPanel(SceneObject& parent, const Side& side) {
  SceneObject& panel = Plate(parent, Theme::kTray, Theme::kPanelCorner, side.PanelPlace()).Object();
  auto& avatar = Avatar(panel, Place::At(side.Outer(), side.Mirrored({kAvatarX, 0}), kAvatarSize));
  auto& name = Text(panel, side.Name + "-name", "", side.Aligned(Theme::kNote), side.TextPlace(kNameTop, kNameBottom));
  auto& score =
      FittedText(panel, side.Name + "-score", "0", side.Aligned(kScoreLook), side.TextPlace(kScoreTop, kScoreBottom));
  return panel.Add<PlayerUI>(name, score.Object().Add<TallyAnimator>(score, kPointsPerSecond), avatar);
}

/// Rings the panel on its player's turn, and stamps it when that player has won.
void AddMarks(Animator& animator, SceneObject& panel, const Side& side) {
  using Manager = PlayerUIManager;
  auto& ring = panel.AddChild("turn-marker", Place::Fill()).Add<Panel>(Color::Clear(), Theme::kPanelCorner);
  ring.SetOutline(Theme::kAmber, Theme::kOutlineWidth);
  animator.Layer()
      .When({{Manager::kPlayer, side.IsLeft}, {Manager::kPause, false}, {Manager::kEnded, false}},
            FadeIn(ring.Object()))
      .Otherwise(FadeOut(ring.Object()));
  const Place corner = Place::At(side.Inner(), side.Mirrored(kStampPosition), Vec2(Theme::kIconSize));
  SceneObject& stamp = Icon(panel, "trophy", Theme::kAmber, corner).Object();
  // It goes at once with the scores that it crowned, as the next game is laid out.
  animator.Layer()
      .When({{Manager::kGameOver, true}, {Manager::kVictory, side.IsLeft}}, PopIn(stamp))
      .When({{Manager::kEnded, false}}, PoppedOut(stamp))
      .Otherwise(PopOut(stamp));
}

/// Between one game and the next the panels stay put, so that a rematch changes only what they count.
void ShowWhileAMatchIs(Animator& animator, SceneObject& panels, PlayerUIManager& players) {
  const Vec2 home = panels.AnchoredPosition();
  animator.Layer()
      .When(PlayerUIManager::kShow, FadeIn(panels).To(PositionOf(panels), home))
      .Otherwise(BetweenGames(SlideOut(panels, kSlideAway)).OnComplete([&players] { players.FinishedHiding(); }));
}

/// Puts the banner's spot where the announced score is best seen.
void PlaceBanner(SceneObject& banner, const PlayerUIManager& players, const Animator& animator) {
  SceneObject& spot = *banner.Parent();
  const auto& announced = players.AnnouncedScore();
  if (!announced || announced->counted.empty()) {
    return spot.SetAnchoredPosition(
        {0, animator.GetBool(PlayerUIManager::kRoundEnd) ? kBannerYBetweenTheHands : kBannerYAboveTheBoard});
  }
  Arranger::ArrangeNow(banner);
  const Vec2 centre = SpotBeside(announced->counted, announced->uncounted, announced->room, banner.Size());
  spot.SetAnchoredPosition(spot.Parent()->PointFromWorld(centre));
}

/// How far the banner has flown from its spot to the panel's score, wherever the window's shape has put that.
Property<float> FlightOf(SceneObject& banner, const SceneObject& score) {
  const auto fly = [&banner, &score](float share) {
    banner.SetAnchoredPosition(banner.Parent()->PointFromWorld(score.WorldBounds().Center()) * share);
  };
  return {banner, [] { return 0.f; }, fly};
}

/// The banner stays whole until it reaches the score, so that the points are seen to go there.
Tween FlyTo(SceneObject& banner, const PlayerUI& scorer) {
  return Tween(kBannerFlightSeconds, Ease::CubicInOut)
      .To(FlightOf(banner, scorer.ScoreObject()), 1)
      .To(ScaleOf(banner), kLandedScale)
      .Then(Tween(kLandedFadeSeconds).To(AlphaOf(banner), 0))
      .ThenSet(ActiveOf(banner), false);
}

Tween Announce(SceneObject& banner, PlayerUIManager& players, const Animator& animator, Tween leave) {
  return BannerIn(banner)
      .OnStart([&banner, &players, &animator] { PlaceBanner(banner, players, animator); })
      .Set(PositionOf(banner), {0, 0})
      .Wait(kBannerHoldSeconds)
      .OnComplete([&players] { players.FinishedScoringAnimationHalfway(); })
      .Wait(kBannerLingerSeconds)
      .Then(std::move(leave))
      .OnComplete([&players] { players.FinishedScoringAnimation(); });
}

void AnimateScoring(Animator& animator, SceneObject& banner, PlayerUIManager& players) {
  animator.Layer()
      .On(PlayerUIManager::kScorePlayer, Announce(banner, players, animator, FlyTo(banner, players.PlayerPanel())))
      .On(PlayerUIManager::kScoreOpponent, Announce(banner, players, animator, FlyTo(banner, players.OpponentPanel())))
      .On(PlayerUIManager::kScoreZero, Announce(banner, players, animator, PopOut(banner)))
      .On(PlayerUIManager::kCancel, PopOut(banner))
      .Otherwise(PopOut(banner));
}

}  // namespace

PlayerUIManager& BuildPlayerPanels(SceneObject& sheet, SceneObject& bannerSheet) {
  const Side left{"player", true}, right{"opponent", false};
  auto& animator = sheet.Add<Animator>();
  SceneObject& panels = sheet.AddChild("panels", Place::Fill());
  PlayerUI &player = BuildPanel(panels, left), &opponent = BuildPanel(panels, right);
  animator.SetBool(PlayerUIManager::kPause, true);
  AddMarks(animator, player.Object(), left);
  AddMarks(animator, opponent.Object(), right);

  const WordBanner banner = BuildWordBanner(bannerSheet.AddChild("spot"), "scoring-banner");
  auto& players = sheet.Add<PlayerUIManager>(animator, player, opponent, banner.Words);
  ShowWhileAMatchIs(animator, panels, players);
  AnimateScoring(animator, banner.Plate, players);
  return players;
}

}  // namespace pelmar
