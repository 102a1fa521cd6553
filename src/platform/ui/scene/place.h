#pragma once

#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// Points of a rectangle, as shares of its width and height.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Room kept free inside each edge of a rectangle.
struct Insets {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical = 0) {
    return {horizontal, horizontal, vertical, vertical};
  }
  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

/// Where a rectangle lies in its parent's. The default is a point at the parent's centre.
struct Place {
  Vec2 Position{0, 0};  ///< From the anchors to the pivot.
  Vec2 Size{0, 0};      ///< Added to the span between the anchors.
  Vec2 AnchorMin = Anchor::kCenter;
  Vec2 AnchorMax = Anchor::kCenter;
  Vec2 Pivot = Anchor::kCenter;  ///< The rectangle's own origin, about which it turns and scales.

  /// Of a fixed size, with its centre at `position` from the parent's centre.
  static Place Centered(Vec2 size, Vec2 position = {0, 0}) { return {position, size}; }
  /// Of a fixed size, with its centre at `position` from the parent's `anchor`.
  static Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {position, size, anchor, anchor}; }
  /// Of a fixed size, with its own `anchor` point at `position` from the parent's: it grows away from that point.
  static Place Pinned(Vec2 anchor, Vec2 position, Vec2 size) { return {position, size, anchor, anchor, anchor}; }
  /// Stretched over the parent.
  static Place Fill(Insets insets = {}) {
    const Vec2 shift{insets.Left - insets.Right, insets.Bottom - insets.Top};
    return {shift / 2.f, -insets.Total(), Anchor::kBottomLeft, Anchor::kTopRight};
  }
  /// A band across the parent, with its centre line `y` above the parent's `anchor` (top, centre or bottom).
  static Place Across(Vec2 anchor, float y, float height, float sideInset = 0) {
    return {{0, y}, {-2 * sideInset, height}, {0, anchor.y}, {1, anchor.y}};
  }

  bool operator==(const Place&) const = default;
};

}  // namespace pelmar
