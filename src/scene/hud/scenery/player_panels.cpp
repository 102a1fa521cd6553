#include "scene/hud/scenery/player_panels.h"

#include <algorithm>
#include <limits>

#include "platform/ui/layout/arranger.h"
#include "scene/hud/players/player_ui.h"
#include "scene/hud/players/player_ui_manager.h"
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
/// Between the banner and the bones that it counts.
constexpr float kBannerClearance = 28;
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

float GapBetween(const Rect& one, const Rect& other) {
  const auto apart = [](float firstMin, float firstMax, float secondMin, float secondMax) {
    return std::max({0.f, secondMin - firstMax, firstMin - secondMax});
  };
  return Length({apart(one.XMin(), one.XMax(), other.XMin(), other.XMax()),
                 apart(one.YMin(), one.YMax(), other.YMin(), other.YMax())});
}

/// How much of those bones a banner there would cover, or come too close to.
float AreaCovered(const std::vector<Rect>& bones, const Rect& banner) {
  const Rect reach = banner.Expanded(kBannerClearance / 2);
  float area = 0;
  for (const Rect& bone : bones) {
    if (const Rect both = bone.Intersection(reach); !both.IsEmpty()) area += both.Width * both.Height;
  }
  return area;
}

/// How far a banner there would stand from the nearest of those bones. Any spot that keeps its distance is as near
/// as the next.
float DistanceFrom(const std::vector<Rect>& bones, const Rect& banner) {
  float nearest = std::numeric_limits<float>::max();
  for (const Rect& bone : bones) nearest = std::min(nearest, GapBetween(banner, bone));
  return std::max(nearest, kBannerClearance);
}

Vec2 KeptInside(const Rect& room, Vec2 centre, Vec2 size) {
  const Vec2 least = room.Min() + size / 2.f, most = room.Max() - size / 2.f;
  return {std::clamp(centre.x, least.x, std::max(least.x, most.x)),
          std::clamp(centre.y, least.y, std::max(least.y, most.y))};
}

/// The spots beside each of those bones, above, below and to either side of it, and then others all over the room.
std::vector<Vec2> SpotsAround(const std::vector<Rect>& bones, const Rect& room, Vec2 size) {
  const Vec2 reach = size / 2.f + kBannerClearance;
  std::vector<Vec2> spots;
  for (const Rect& near : bones) {
    const Vec2 middle = near.Center();
    spots.insert(spots.end(), {Vec2{middle.x, near.YMax() + reach.y}, Vec2{middle.x, near.YMin() - reach.y},
                               Vec2{near.XMax() + reach.x, middle.y}, Vec2{near.XMin() - reach.x, middle.y}});
  }
  const Vec2 step = size / 4.f;
  for (float y = room.YMin(); y <= room.YMax(); y += step.y)
    for (float x = room.XMin(); x <= room.XMax(); x += step.x) spots.emplace_back(x, y);
  return spots;
}

/// Where a banner of that size stands, on the canvas: in the room, over none of the bones in sight, and as near to the
/// bones that it counts as it can be, above them rather than below or to one side. Where every spot is taken, the one
/// that covers least.
Vec2 BesideCounted(const PlayerScoringUIData& score, Vec2 size) {
  const Rect room = score.room.Expanded(-kBannerClearance / 2);
  std::vector<Rect> inSight = score.counted;
  inSight.insert(inSight.end(), score.uncounted.begin(), score.uncounted.end());
  const auto mark = [&](Vec2 centre) {
    const Rect banner = Rect::FromCenterAndSize(centre, size);
    return std::pair(AreaCovered(inSight, banner), DistanceFrom(score.counted, banner));
  };
  Rect all = score.counted.front();
  for (const Rect& bone : score.counted) all = all.Union(bone);
  std::vector<Rect> around{all};
  around.insert(around.end(), inSight.begin(), inSight.end());
  Vec2 best = KeptInside(room, {all.Center().x, all.YMax() + kBannerClearance + size.y / 2}, size);
  for (const Vec2 spot : SpotsAround(around, room, size)) {
    if (const Vec2 centre = KeptInside(room, spot, size); mark(centre) < mark(best)) best = centre;
  }
  return best;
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
  const Vec2 centre = BesideCounted(*announced, banner.Size());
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
