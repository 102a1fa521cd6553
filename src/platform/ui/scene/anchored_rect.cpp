/*
 * Works out a rectangle's bounds and transform from its anchors in the parent's bounds. Nothing
 * derived is stored, so a change to a parent shows in the next call.
 */
#include "platform/ui/scene/anchored_rect.h"

namespace pelmar {

bool AnchoredRect::ContainsWorldPoint(Vec2 point) const {
  // The first test also rules out a rectangle scaled to nothing, which takes every point to its own origin.
  return WorldBounds().Contains(point) && Bounds().Contains(PointFromWorld(point));
}

Rect AnchoredRect::BoundsIn(const Rect& parentBounds) const {
  // A parent 400 wide, anchors at 0 and 1 and a size of -20 give a width of 380.
  const Vec2 size = AnchorSpanIn(parentBounds) + _place.Size;
  return {-_place.Pivot.x * size.x, -_place.Pivot.y * size.y, size.x, size.y};
}

Transform2D AnchoredRect::ToParentIn(const Rect& parentBounds) const {
  return Transform2D::From(LocalPositionIn(parentBounds), _rotation, _scale);
}

void AnchoredRect::AnchorInWithoutMoving(const AnchoredRect& parent) {
  // Read before the parent changes, since all of these depend on it.
  const Vec2 size = Size(), position = WorldPosition(), scale = WorldScale(), parentScale = parent.WorldScale();
  const float rotation = WorldRotation();
  AnchorIn(parent);
  SetSize(size);
  SetWorldPosition(position);
  SetWorldRotation(rotation);
  // Under a parent scaled to zero no local scale could restore the old one, so it stays as it is.
  if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
}

Vec2 AnchoredRect::AnchorPointIn(const Rect& parentBounds) const {
  return parentBounds.Min() + parentBounds.Size() * _place.AnchorMin + AnchorSpanIn(parentBounds) * _place.Pivot;
}

Vec2 AnchoredRect::AnchorSpanIn(const Rect& parentBounds) const {
  return parentBounds.Size() * (_place.AnchorMax - _place.AnchorMin);
}

}  // namespace pelmar
