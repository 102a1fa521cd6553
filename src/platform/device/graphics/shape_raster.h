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

  /// Straight into rows `pitch` bytes apart, one 0x00RRGGBB word to a pixel, as a texture's or a window's are: a
  /// picture in between and its conversion took longer than the gradient. `pixels` is where the top left of `part`
  /// goes, and `part` is whole pixels of the gradient, within its size.
  void Paint(void* pixels, int pitch, const Rect& part) const;

 private:
  std::vector<std::uint32_t> _shades;
  /// Where in the shades each column and each row starts: the two sum to a pixel's shade, dithered.
  std::vector<int> _columns;
  std::vector<int> _rows;
};

}  // namespace pelmar
