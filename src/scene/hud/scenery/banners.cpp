/*
 * Builds the banner plates and ties their animation to their views. The sheet carries the animator
 * and the view, while the plate on it is what moves. The juice box and locked round banners share
 * one routine that brings the plate in, holds it, takes it out and tells the view; they differ in
 * hold time, size and placing.
 */
#include "scene/hud/scenery/banners.h"

#include "platform/ui/layout/arranger.h"
#include "platform/ui/layout/text_fitter.h"
#include "scene/hud/banners/juice_box_modal.h"
#include "scene/hud/banners/locked_round_modal.h"
#include "scene/hud/scenery/banner_spots.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kBannerHeight = 230;
constexpr float kWidestWords = 840;
constexpr float kSidePadding = 76;
constexpr float kStartScale = 0.6f;
constexpr float kJuiceBoxHoldSeconds = 0.75f;

// The plate's edges lie 140 above and below its centre, so the caption's line at 72 and the name's
// at -34 both fall inside.
constexpr Vec2 kLockedSize{800, 280};
constexpr float kLockedCaptionY = 72;
constexpr float kLockedNameY = -34;
constexpr float kLockedHoldSeconds = 1.1f;

SceneObject& BannerPlate(SceneObject& parent, const Place& place) {
  auto& plate = Plate(parent, Theme::kPanel, Theme::kModalCorner, place);
  plate.SetOutline(Theme::kAmber, Theme::kOutlineWidth);
  return plate.Object();
}

// The view hears AnimationFinished only when a show runs to its end; the hide and resting tweens
// pop the plate out without that call. The callback keeps a reference, so the view must outlive
// the animator's layer.
void DismissAfter(float seconds, Animator& animator, SceneObject& plate, BannerView& view, Tween in) {
  animator.Layer()
      .On(BannerView::kShow, in.Wait(seconds).Then(PopOut(plate)).OnComplete([&view] { view.AnimationFinished(); }))
      .On(BannerView::kHide, PopOut(plate))
      .Otherwise(PopOut(plate));
}

/// A callout that concerns one player stands by that player's hand, and any other in the middle.
void PlaceCallout(SceneObject& plate, const JuiceBoxModal& view) {
  if (!view.Spot()) return plate.SetAnchoredPosition({0, 0});
  // The plate's width follows its words, so it is arranged before its size is read; otherwise the
  // spot could be worked out for the previous words.
  Arranger::ArrangeNow(plate);
  const CalloutSpot& spot = *view.Spot();
  const Vec2 centre = SpotBeside(spot.Beside, spot.InSight, spot.Room, plate.Size());
  // The spot is in the space of the rects, while an anchored position is relative to the parent.
  plate.SetAnchoredPosition(plate.Parent()->PointFromWorld(centre));
}

}  // namespace

WordBanner BuildWordBanner(SceneObject& parent, std::string labelName) {
  SceneObject& plate = BannerPlate(parent, Place::Centered({0, kBannerHeight}));
  // The width starts at 0 because this layout sets it from the words: 300 of text and 76 on each
  // side give 452.
  plate.Add<StackLayout>(
      Stacking{.Direction = Axis::Horizontal, .Padding = Insets::Sides(kSidePadding), .FitsContent = true});
  auto& label = FittedText(plate, std::move(labelName), "", Theme::kBanner, LineOf(Theme::kBanner));
  label.Object().Add<TextFitter>(label, Axis::Horizontal, kWidestWords);
  return {plate, plate.Add<MultipleText>(label)};
}

Tween BannerIn(SceneObject& banner) { return PopIn(banner).Set(ScaleOf(banner), kStartScale); }

JuiceBoxModal& BuildJuiceBox(SceneObject& sheet) {
  const WordBanner banner = BuildWordBanner(sheet, "banner");
  auto& animator = sheet.Add<Animator>();
  auto& view = sheet.Add<JuiceBoxModal>(animator, banner.Words);
  SceneObject& plate = banner.Plate;
  // Placing waits for the start of each show, since the label is still empty while the banner is
  // being built.
  DismissAfter(kJuiceBoxHoldSeconds, animator, plate, view,
               BannerIn(plate).OnStart([&plate, &view] { PlaceCallout(plate, view); }));
  return view;
}

LockedRoundModal& BuildLockedRoundBanner(SceneObject& sheet) {
  SceneObject& plate = BannerPlate(sheet, Place::Centered(kLockedSize));
  const auto line = [](float y, const TextLook& look) {
    return Place::Across(Anchor::kCenter, y, look.Size, kSidePadding);
  };
  Text(plate, "", "THE ROUND GOES TO", Theme::kCaption, line(kLockedCaptionY, Theme::kCaption));
  auto& name = Text(plate, "who-scored", "", Theme::kTitle.In(Theme::kAmber), line(kLockedNameY, Theme::kTitle));
  auto& animator = sheet.Add<Animator>();
  auto& view = sheet.Add<LockedRoundModal>(animator, plate.Add<MultipleText>(name));
  DismissAfter(kLockedHoldSeconds, animator, plate, view, BannerIn(plate));
  return view;
}

}  // namespace pelmar
