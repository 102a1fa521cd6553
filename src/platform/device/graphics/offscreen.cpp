/*
 * Paints into an SDL surface in memory; the surface is made first, since the software renderer
 * draws into its pixels.
 */
#include "platform/device/graphics/offscreen.h"

#include <SDL.h>

namespace pelmar {

Offscreen::Offscreen(PixelSize size, Typeface& typeface)
    : _surface(
          Own(SDL_CreateRGBSurfaceWithFormat(0, size.Width, size.Height, 0, SDL_PIXELFORMAT_RGB888), "make a surface")),
      _renderer(Own(SDL_CreateSoftwareRenderer(_surface.get()), "make a renderer"), typeface, _surface.get()) {}

}  // namespace pelmar
