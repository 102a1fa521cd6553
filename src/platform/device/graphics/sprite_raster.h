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
  /// A drawing that is missing or unreadable is reported on the console once, and comes out clear.
  Picture Rasterize(const Sprite& sprite, PixelSize size);

 private:
  Picture RasterizeDrawing(const std::string& name, PixelSize size);

  std::map<std::string, std::string> _drawings;  ///< SVG text by name; empty once it has failed.
};

}  // namespace pelmar
