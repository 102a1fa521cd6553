#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/option.h"
#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/geometry.h"
#include "platform/ui/drawing/sprite.h"
#include "platform/ui/drawing/text_style.h"

namespace pelmar {

/// A sprite stretched over the item's bounds.
struct SpriteShape {
  Sprite Source;
  Color Tint;
  float CornerRadius = 0;  ///< Cuts the corners off; half the side makes a round avatar.

  bool operator==(const SpriteShape&) const = default;
};

/// A rectangle with smooth round corners. The radius stops at half the shorter side, which gives pills and discs.
struct BoxShape {
  Color Fill;
  float CornerRadius = 0;
  Color Outline = Color::Clear();
  float OutlineWidth = 0;  ///< Measured inwards from the bounds; the outline lies over the fill.

  bool operator==(const BoxShape&) const = default;
};

/// An opaque oval glow, from `Center` in the middle of the bounds to `Edge` towards their corners.
struct GradientShape {
  Color Center;
  Color Edge;

  bool operator==(const GradientShape&) const = default;
};

/// UTF-8 text, aligned and fitted in the item's bounds.
struct TextShape {
  std::string Text;
  TextStyle Style;
  Color Ink;

  bool operator==(const TextShape&) const = default;
};

using Shape = std::variant<SpriteShape, BoxShape, GradientShape, TextShape>;

/// One thing to draw, and where.
struct DrawItem {
  Shape What;
  Rect Bounds;           ///< In the item's own frame, as are the shape's lengths.
  Transform2D ToCanvas;  ///< May move, turn, scale and mirror; a shear is not drawn.
  float Alpha = 1;       ///< Multiplies the opacity of the shape's colours.
  Option<Rect> Clip;     ///< On the canvas.
  /// Neighbouring items of one group may be painted as one picture while they move; they lie in it as `ToCanvas`
  /// says, and it lies as `GroupToCanvas` says.
  const void* Group = nullptr;
  Transform2D GroupToCanvas;

  bool operator==(const DrawItem&) const = default;
};

/// Everything on screen in one frame, back to front. Equal lists give equal pixels, so an unchanged frame is not drawn.
struct DrawList {
  /// The canvas has its origin at the window's centre, with y up.
  float PixelsPerUnit = 1;
  /// Shows wherever no item covers the window.
  Color Background = Color::Black();
  std::vector<DrawItem> Items;

  bool operator==(const DrawList&) const = default;
};

}  // namespace pelmar
