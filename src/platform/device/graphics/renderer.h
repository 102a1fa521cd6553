#pragma once

#include <vector>

#include "platform/device/graphics/stamp.h"
#include "platform/device/graphics/texture_cache.h"

namespace pelmar {

/// Paints draw lists with one of SDL's renderers, in a window or off screen. In software, where the last frame's
/// pixels are still there, it repaints only the parts that have changed.
class Renderer {
 public:
  /// `canvas` is the surface that a software renderer without a window paints.
  Renderer(SdlPtr<SDL_Renderer> target, Typeface& typeface, SDL_Surface* canvas = nullptr);

  /// Paints and presents the list. False, having done neither, if no pixel would change.
  bool Draw(const DrawList& list);
  /// False while something that has come to rest is drawn roughly, as it was while it moved, or as one picture:
  /// drawing the same list again then sharpens it.
  bool IsSharp() const;

  /// The next `Draw` paints everything.
  void Invalidate() { _size = {}; }
  /// The graphics device has lost the textures as well.
  void ForgetTextures();

  PixelSize OutputSize() const;
  std::size_t TextureBytes() const { return _textures.Bytes(); }

 private:
  /// The pixels that software paints. Only the software renderer has them.
  SDL_Surface* Canvas() const;
  void Repaint(const std::vector<Rect>& areas);

  SdlPtr<SDL_Renderer> _target;
  SDL_Surface* _canvas;
  TextureCache _textures;
  bool _keepsPixels;
  Stamper _stamper;
  PixelSize _size;
  std::vector<Stamp> _stamps;
};

}  // namespace pelmar
