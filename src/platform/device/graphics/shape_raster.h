#pragma once

/// \file
/// Paints the shapes that need no picture: boxes, round corners and glows.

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

  /// A few rows at a time, since fresh memory for a whole window of them costs more than the pixels do.
  Picture Rows(int first, int count) const;

 private:
  std::vector<Pixel> _shades;
  std::vector<int> _columns;
  std::vector<int> _rows;
};

}  // namespace pelmar
