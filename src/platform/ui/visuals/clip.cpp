/*
 * Three components each write one clipping mode into the appearance; the fourth inherits the
 * window-wide mode and also stretches its object. It keeps the place from its creation and starts
 * each spread from that, so repeated resizes do not add up.
 */
#include "platform/ui/visuals/clip.h"

#include <algorithm>

#include "platform/ui/scene/composition.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

void Clip::Affect(Appearance& appearance) const { appearance.Clips = Clipping::AtBounds; }

void ClipAboveAndBelow::Affect(Appearance& appearance) const { appearance.Clips = Clipping::AtTopAndBottom; }

void Overhang::Affect(Appearance& appearance) const { appearance.Clips = Clipping::AtWindow; }

void BleedToWindow::OnCreated() {
  _place = Object().GetPlace();
  Spread();
  _subscriptions += GetStage().Canvas().Resized.Subscribe([this] { Spread(); });
}

void BleedToWindow::Spread() {
  const Canvas& canvas = GetStage().Canvas();
  // With a window 1200 pixels wide, 2 pixels per unit and a canvas 500 units wide, this gives 50
  // on each side.
  const Vec2 beyond = (canvas.WindowSize() / canvas.PixelsPerUnit() - canvas.Size()) / 2.f;
  const Vec2 spare = Object().Parent()->OffsetFromWorld({std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)});
  // Only the edges that are anchored to the canvas's own move, each by the room beyond it.
  const Vec2 atMin = spare * Vec2(_place.AnchorMin.x == 0, _place.AnchorMin.y == 0);
  const Vec2 atMax = spare * Vec2(_place.AnchorMax.x == 1, _place.AnchorMax.y == 1);
  Place spread = _place;
  spread.Size += atMin + atMax;
  // With 50 added on both sides, a pivot of 0.5 leaves the position alone and a pivot of 0 moves
  // it by -50.
  spread.Position += _place.Pivot * (atMin + atMax) - atMin;
  Object().SetPlace(spread);
}

}  // namespace pelmar
