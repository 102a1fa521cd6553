#pragma once

#include "platform/device/graphics/renderer.h"

namespace pelmar {

/// The window's renderer without a window: it paints into memory and needs no display.
class Offscreen {
 public:
  Offscreen(PixelSize size, Typeface& typeface);

  /// False if no pixel changed.
  bool Draw(const DrawList& list) { return _renderer.Draw(list); }
  bool IsSharp() const { return _renderer.IsSharp(); }
  Picture Snapshot() const { return PictureOf(*_surface); }

  std::size_t TextureBytes() const { return _renderer.TextureBytes(); }

 private:
  SdlPtr<SDL_Surface> _surface;
  Renderer _renderer;
};

}  // namespace pelmar
