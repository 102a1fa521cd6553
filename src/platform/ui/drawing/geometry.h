#pragma once

#include <glm/vec2.hpp>

namespace pelmar {

/// A point, an offset or a size. On the canvas y points up and angles are degrees, anticlockwise.
using Vec2 = glm::vec2;

float Length(Vec2 vector);
float Distance(Vec2 from, Vec2 to);

/// An upright rectangle, by its corner of least x and y (the lower left on the canvas) and its size.
struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect FromCenterAndSize(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.f, center + size / 2.f); }

  float XMin() const { return X; }
  float XMax() const { return X + Width; }
  float YMin() const { return Y; }
  float YMax() const { return Y + Height; }
  Vec2 Min() const { return {X, Y}; }
  Vec2 Max() const { return {XMax(), YMax()}; }
  Vec2 Size() const { return {Width, Height}; }
  Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  bool IsEmpty() const { return !(Width > 0 && Height > 0); }

  /// The least edges belong to the rectangle and the greatest do not, so neighbours share no point.
  bool Contains(Vec2 point) const { return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax(); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  /// Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  /// The least rectangle that holds both.
  Rect Union(const Rect& other) const;
  Rect Moved(Vec2 offset) const { return {X + offset.x, Y + offset.y, Width, Height}; }
  /// Grown by `margin` on every side; a negative margin shrinks it.
  Rect Expanded(float margin) const { return FromMinMax(Min() - margin, Max() + margin); }

  bool operator==(const Rect&) const = default;
};

/// Takes points from one frame of reference into another: where the axes and the origin land.
struct Transform2D {
  Vec2 XAxis{1, 0};
  Vec2 YAxis{0, 1};
  Vec2 Origin{0, 0};

  /// Scales, then rotates, then moves. Quarter turns are exact.
  static Transform2D From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  Vec2 ApplyToOffset(Vec2 offset) const {
    return {XAxis.x * offset.x + YAxis.x * offset.y, XAxis.y * offset.x + YAxis.y * offset.y};
  }
  Vec2 Apply(Vec2 point) const {
    const Vec2 offset = ApplyToOffset(point);
    return {Origin.x + offset.x, Origin.y + offset.y};
  }
  /// The upright rectangle that bounds the transformed one.
  Rect Apply(const Rect& rect) const;

  /// A transform that flattens the plane has no inverse; it gives one that takes every point to the origin.
  Transform2D Inverse() const;
  /// How far the y axis has turned, in [0, 360).
  float Degrees() const;
  /// The lengths of the axes; x is negative when the transform mirrors.
  Vec2 Scale() const;

  /// `parent * child` applies the child first.
  Transform2D operator*(const Transform2D& child) const {
    return {ApplyToOffset(child.XAxis), ApplyToOffset(child.YAxis), Apply(child.Origin)};
  }
  bool operator==(const Transform2D&) const = default;
};

/// The same angle in [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace pelmar
