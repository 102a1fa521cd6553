#pragma once

#include <map>
#include <string>

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/picture.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

/// Turns sprites into pixels at exactly the size at which they are shown, so that they are sharp at every zoom.
class SpriteRasterizer {
 public:
  /// A drawing that is missing or unreadable is reported on the console once, and comes out clear. The picture is
  /// good until the next call.
  const Picture& Rasterize(const Sprite& sprite, PixelSize size);

 private:
  struct Drawing {
    std::string Svg;  ///< Empty once it has failed.
    /// A board that zooms asks for each new size once for every way that its bones lie.
    Picture Latest;
  };

  const Picture& RasterizeDrawing(const std::string& name, PixelSize size);

  std::map<std::string, Drawing> _drawings;
  Picture _resized;
};

}  // namespace pelmar
