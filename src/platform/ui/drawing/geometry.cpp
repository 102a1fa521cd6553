/*
 * Computes with upright rectangles and affine transforms, without shared state. Transform2D::From
 * turns an angle into axes through Direction, and Degrees and Scale read angle and lengths back
 * from them, so a transform without shear can be rebuilt from its parts. Where there is no overlap
 * or no inverse, the result is a zero value, not an error.
 */
#include "platform/ui/drawing/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pelmar {
namespace {

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec2 Direction(float degrees) {
  // The table keeps quarter turns exact, since the cosine of a rounded 90 degrees is not quite
  // zero. For -90, the normalized 270 makes 3 quarters, hence {0, -1}.
  static constexpr std::array<Vec2, 4> kQuarterTurns{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  if (degrees == 0) return kQuarterTurns[0];
  const float quarters = NormalizeDegrees(degrees) / kQuarterTurn;
  if (quarters == std::floor(quarters)) return kQuarterTurns[static_cast<size_t>(quarters)];
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float Determinant(const Transform2D& transform) {
  return transform.XAxis.x * transform.YAxis.y - transform.YAxis.x * transform.XAxis.y;
}

}  // namespace

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

float Distance(Vec2 from, Vec2 to) { return Length(to - from); }

float NormalizeDegrees(float degrees) {
  const float turned = degrees - kFullTurn * std::floor(degrees / kFullTurn);
  // A tiny negative angle can round up to 360 itself, and NaN fails both comparisons; either
  // becomes 0.
  return turned > 0 && turned < kFullTurn ? turned : 0;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min{std::max(X, other.X), std::max(Y, other.Y)};
  const Vec2 max{std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())};
  return max.x > min.x && max.y > min.y ? FromMinMax(min, max) : Rect{};
}

Rect Rect::Union(const Rect& other) const {
  return FromMinMax({std::min(X, other.X), std::min(Y, other.Y)},
                    {std::max(XMax(), other.XMax()), std::max(YMax(), other.YMax())});
}

Transform2D Transform2D::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = Direction(degrees);
  return {{right.x * scale.x, right.y * scale.x}, {-right.y * scale.y, right.x * scale.y}, position};
}

Rect Transform2D::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Absolute values add the reach of both sides: a 4 by 2 rectangle turned by 90 degrees becomes 2
  // wide and 4 high.
  const float width = std::abs(XAxis.x * rect.Width) + std::abs(YAxis.x * rect.Height);
  const float height = std::abs(XAxis.y * rect.Width) + std::abs(YAxis.y * rect.Height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

Transform2D Transform2D::Inverse() const {
  const float determinant = Determinant(*this);
  // Besides zero, this turns away subnormal, infinite and NaN determinants, which would spoil the
  // divisions below.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
  Transform2D inverse{Vec2{YAxis.y, -XAxis.y} / determinant, Vec2{-YAxis.x, XAxis.x} / determinant};
  // Needs the inverted axes already in place.
  inverse.Origin = -inverse.ApplyToOffset(Origin);
  return inverse;
}

float Transform2D::Degrees() const { return NormalizeDegrees(std::atan2(-YAxis.x, YAxis.y) / kRadiansPerDegree); }

// A mirror is booked on x because Degrees reads the y axis: scale {1, -1} comes back as {-1, 1}
// with a half turn.
Vec2 Transform2D::Scale() const { return {Determinant(*this) < 0 ? -Length(XAxis) : Length(XAxis), Length(YAxis)}; }

}  // namespace pelmar
