/*
 * Frees SDL objects by their type, turns SDL failures into exceptions, and moves pixels between
 * pictures and surfaces. One direction borrows the picture's memory and the other copies,
 * converting to RGBA32 first, so only the copy outlives its source.
 */
#include "platform/device/graphics/sdl_ptr.h"

#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/runtime/errors.h"
#include "platform/ui/drawing/picture.h"

namespace pelmar {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(const char* doing) { throw Error(fmt::format("Cannot {}: {}", doing, SDL_GetError())); }

SdlPtr<SDL_Surface> SurfaceOver(const Picture& picture) {
  const int pitch = picture.Width() * static_cast<int>(sizeof(Pixel));
  // SDL takes a mutable pointer, hence the cast; it neither copies nor frees these pixels, so the
  // surface must only be read.
  return Own(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Data()), picture.Width(), picture.Height(),
                                         SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32), pitch, SDL_PIXELFORMAT_RGBA32),
      "wrap a picture");
}

Picture PictureOf(SDL_Surface& surface) {
  const auto converted = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
  Picture picture(converted->w, converted->h);
  const auto* row = static_cast<const char*>(converted->pixels);
  // Rows are copied singly because a surface's pitch may exceed the width in bytes.
  for (int y = 0; y < picture.Height() && !picture.IsEmpty(); ++y, row += converted->pitch)
    std::memcpy(&picture.At(0, y), row, picture.Width() * sizeof(Pixel));
  return picture;
}

}  // namespace pelmar
