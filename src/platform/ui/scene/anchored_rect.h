#pragma once

#include "platform/ui/drawing/geometry.h"
#include "platform/ui/scene/place.h"

namespace pelmar {

/// A rectangle anchored in its parent's, with a scale and a rotation: the geometry of a scene object.
/// "Local" values are in the parent's frame, whose origin is the parent's pivot; "world" values are on the canvas.
class AnchoredRect {
 public:
  const Place& GetPlace() const { return _place; }
  void SetPlace(const Place& place) { Change(_place, place); }

  Vec2 AnchoredPosition() const { return _place.Position; }
  void SetAnchoredPosition(Vec2 position) { Change(_place.Position, position); }
  Vec2 LocalPosition() const { return LocalPositionIn(ParentBounds()); }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPointIn(ParentBounds())); }
  Vec2 WorldPosition() const { return ToWorld().Origin; }
  void SetWorldPosition(Vec2 position) { SetLocalPosition(ParentToWorld().Inverse().Apply(position)); }

  Vec2 Size() const { return Bounds().Size(); }
  void SetSize(Vec2 size) { Change(_place.Size, size - AnchorSpanIn(ParentBounds())); }
  void SetWidth(float width) { Change(_place.Size.x, width - AnchorSpanIn(ParentBounds()).x); }
  void SetHeight(float height) { Change(_place.Size.y, height - AnchorSpanIn(ParentBounds()).y); }

  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { Change(_scale, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const { return _parentRect ? _parentRect->WorldScale() * _scale : _scale; }

  /// Degrees anticlockwise, as they were set.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { Change(_rotation, degrees); }
  /// In [0, 360).
  float WorldRotation() const { return NormalizeDegrees(ParentWorldRotation() + _rotation); }
  void SetWorldRotation(float degrees) { SetRotation(degrees - ParentWorldRotation()); }

  /// The rectangle in its own frame.
  Rect Bounds() const { return BoundsIn(ParentBounds()); }
  /// The upright rectangle that bounds it on the canvas.
  Rect WorldBounds() const { return ToWorld().Apply(Bounds()); }
  bool ContainsWorldPoint(Vec2 point) const;

  /// Out of the rectangle's own frame.
  Transform2D ToParent() const { return ToParentIn(ParentBounds()); }
  Transform2D ToWorld() const { return ParentToWorld() * ToParent(); }
  Vec2 PointFromWorld(Vec2 point) const { return ToWorld().Inverse().Apply(point); }
  Vec2 OffsetFromWorld(Vec2 offset) const { return ToWorld().Inverse().ApplyToOffset(offset); }

  /// For a walk down the tree, which knows the parent's bounds already.
  Rect BoundsIn(const Rect& parentBounds) const;
  Transform2D ToParentIn(const Rect& parentBounds) const;

 protected:
  explicit AnchoredRect(const AnchoredRect* parent, const Place& place) : _parentRect(parent), _place(place) {}
  ~AnchoredRect() = default;

  void AnchorIn(const AnchoredRect& parent) { _parentRect = &parent; }
  /// Keeps the size, and the position, rotation and scale on the canvas.
  void AnchorInWithoutMoving(const AnchoredRect& parent);

  virtual void MarkChanged() = 0;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }

  Rect ParentBounds() const { return _parentRect ? _parentRect->Bounds() : Rect{}; }
  Transform2D ParentToWorld() const { return _parentRect ? _parentRect->ToWorld() : Transform2D{}; }
  float ParentWorldRotation() const { return _parentRect ? _parentRect->WorldRotation() : 0; }
  Vec2 AnchorPointIn(const Rect& parentBounds) const;
  Vec2 AnchorSpanIn(const Rect& parentBounds) const;
  Vec2 LocalPositionIn(const Rect& parentBounds) const { return AnchorPointIn(parentBounds) + _place.Position; }

  const AnchoredRect* _parentRect;
  Place _place;
  Vec2 _scale{1, 1};
  float _rotation = 0;
};

}  // namespace pelmar
