#pragma once

/// \file
/// Paints the shapes that need no picture: boxes, round corners and glows.

#include <cstdint>
#include <vector>

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

Pixel ToPixel(Color color);

/// Fades out what lies outside round corners and, unless `rim` is 0, what lies further than `rim` inside the edge.
void CutToRoundedRect(Picture& picture, float radius, float rim = 0);

/// An opaque oval glow, dithered so that it shows no rings.
class GradientRasterizer {
 public:
  GradientRasterizer(PixelSize size, Color center, Color edge);

  /// Straight into a texture's rows, `pitch` bytes apart, one 0x00RRGGBB word to a pixel: a picture in between
  /// and its conversion took longer than the gradient.
  void Paint(void* pixels, int pitch) const;

 private:
  std::vector<std::uint32_t> _shades;
  std::vector<int> _columns;
  std::vector<int> _rows;
};

}  // namespace pelmar
