#pragma once

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

Pixel ToPixel(Color color);

/// Fades out what lies outside round corners and, unless `rim` is 0, what lies further than `rim` inside the edge.
void CutToRoundedRect(Picture& picture, float radius, float rim = 0);

/// An opaque oval glow, dithered so that it shows no rings.
Picture RasterizeGradient(PixelSize size, Color center, Color edge);

}  // namespace pelmar
