/*
 * Makes the grounds and stacks from which screens are put together. Columns and cards take their
 * layout from `Downwards`, rows and clusters from `Line`, and the panels come from `Plate`. A
 * modal card is a card on a scrim: the scrim takes the touches around it, and callers fill the
 * card as a column.
 */
#include "scene/widgets/panels.h"

#include "platform/ui/input/touch_area.h"
#include "platform/ui/visuals/clip.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kEdgeHeight = 12;
/// Keeps a title clear of a close button.
constexpr float kTitleInset = 80;

Stacking Downwards(float spacing, Insets padding = {}) {
  // `FitsContent` sets the height, so a place of height 0 will do for a column, and
  // `StretchesAcross` gives children its width, so a spacer can have a width of 0.
  return {.Spacing = spacing, .Padding = padding, .StretchesAcross = true, .FitsContent = true};
}

SceneObject& Line(SceneObject& parent, float height, const Stacking& stacking) {
  return parent.AddChild("row", Place::Centered({Theme::kContentWidth, height})).Add<StackLayout>(stacking).Object();
}

}  // namespace

SceneObject& Column(SceneObject& parent, const Place& place, float spacing) {
  return parent.AddChild("column", place).Add<StackLayout>(Downwards(spacing)).Object();
}

SceneObject& Row(SceneObject& parent, float height, float spacing) {
  return Line(parent, height,
              {.Direction = Axis::Horizontal, .Spacing = spacing, .StretchesAcross = true, .SharesEqually = true});
}

SceneObject& Cluster(SceneObject& parent, float height, float spacing) {
  return Line(parent, height, {.Direction = Axis::Horizontal, .Spacing = spacing});
}

void Spacer(SceneObject& parent, float height) { parent.AddChild("spacer", Place::Centered({0, height})); }

Panel& Plate(SceneObject& parent, Color fill, float corner, const Place& place) {
  return parent.AddChild("plate", place).Add<Panel>(fill, corner);
}

Panel& RimmedPlate(SceneObject& parent, Color fill, float corner, const Place& place) {
  auto& plate = Plate(parent, fill, corner, place);
  plate.SetOutline(Theme::kHairline, Theme::kHairlineWidth);
  return plate;
}

SceneObject& RaisedPlate(SceneObject& parent, Color top, Color edge) {
  // In a parent 100 high the edge reaches from 0 to 88 and the top from 12 to 100, so 12 of the
  // edge show below. Ending the edge lower keeps it from showing at the rounded upper corners.
  Plate(parent, edge, Theme::kButtonCorner, Place::Fill({.Top = kEdgeHeight}));
  return Plate(parent, top, Theme::kButtonCorner, Place::Fill({.Bottom = kEdgeHeight})).Object();
}

// A share of 0.25 on a track 400 wide gives a bar of 100. The share is not clamped here.
Place LeftShare(float share) { return {.AnchorMin = Anchor::kBottomLeft, .AnchorMax = {share, 1}}; }

SceneObject& Card(SceneObject& parent, const Place& place, float padding) {
  auto& card = RimmedPlate(parent, Theme::kPanel, Theme::kModalCorner, place).Object();
  card.Add<TouchArea>(Gestures::Taps);
  card.Add<StackLayout>(Downwards(Theme::kGap, Insets::All(padding)));
  return card;
}

SceneObject& Scrim(SceneObject& parent) {
  // The window may be wider or taller than the canvas, and the felt beside it must darken too.
  constexpr float kOverhang = 20000;
  auto& scrim = parent.AddChild("scrim", Place::Fill());
  scrim.Add<Unstacked>();
  // Only this child runs past the parent, so what is placed on the scrim still measures from the
  // parent's own edges.
  Plate(scrim, Theme::kScrim, 0, Place::Fill(Insets::All(-kOverhang))).Object().Add<Overhang>();
  return scrim.Add<TouchArea>().Object();
}

SceneObject& ModalCard(SceneObject& parent, std::string title) {
  auto& card = Card(Scrim(parent));
  auto& line = card.AddChild("title", LineOf(Theme::kTitle));
  FittedText(line, "", std::move(title), Theme::kHeading, Place::Fill(Insets::Sides(kTitleInset)));
  return card;
}

}  // namespace pelmar
