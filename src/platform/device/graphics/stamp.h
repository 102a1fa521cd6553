#pragma once

#include <memory>
#include <vector>

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

struct DrawList;
struct Texture;
class TextureCache;

/// One call to SDL: a part of a texture, or a plain fill. Rectangles are whole pixels from the window's top left.
struct Stamp {
  std::shared_ptr<const Texture> Source;  ///< Null for a fill.
  Rect From;
  Rect To;
  Pixel Tint;
  float Degrees = 0;  ///< Anticlockwise, about the centre of `To`.
  bool IsMirrored = false;
  Rect Clip;
  /// Turned without smoothing, for a frame in which it moves: in software that costs a fraction.
  bool IsRough = false;

  /// Holds every pixel that the stamp can touch.
  Rect Reach() const;

  struct Hash {
    std::size_t operator()(const Stamp& stamp) const;
  };

  bool operator==(const Stamp&) const = default;
};

/// The stamps that paint the list's items in a window of this size, back to front.
std::vector<Stamp> StampsFor(const DrawList& list, PixelSize window, TextureCache& textures);

}  // namespace pelmar
