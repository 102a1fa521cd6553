#pragma once

#include <glm/vec3.hpp>

#include "platform/ui/drawing/geometry.h"

/// Arithmetic on rectangles, beyond what a Rect does by itself.
namespace pelmar::RectExtensions {

/// An upright box in space.
struct Bounds {
  glm::vec3 Center;
  glm::vec3 Size;
};

inline Bounds ToBounds(const Rect& rect) { return {glm::vec3(rect.Center(), 0), glm::vec3(rect.Size(), 0)}; }

/// Scales the rectangle about the origin, so its position too.
inline Rect Product(const Rect& rect, float x, float y) {
  return {rect.X * x, rect.Y * y, rect.Width * x, rect.Height * y};
}
inline Rect Product(const Rect& rect, float a) { return Product(rect, a, a); }
inline Rect Product(const Rect& rect, Vec2 v) { return Product(rect, v.x, v.y); }

/// The least rectangle that holds both.
inline Rect EncompasingRect(const Rect& a, const Rect& b) { return a.Union(b); }

}  // namespace pelmar::RectExtensions
