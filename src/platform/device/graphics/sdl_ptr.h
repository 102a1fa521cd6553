#pragma once

/// \file
/// Ownership of SDL's objects, and its failures as errors.

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace pelmar {

class Picture;

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

/// Owns one of SDL's objects.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's last error as an `Error`: "Cannot <doing>: ...".
[[noreturn]] void ThrowSdlError(const char* doing);

/// Takes ownership of what an SDL call made, or throws if it made nothing.
template <class T>
SdlPtr<T> Own(T* made, const char* doing) {
  if (!made) ThrowSdlError(doing);
  return SdlPtr<T>(made);
}

/// A surface to read the picture's own pixels through; it must not outlive them.
SdlPtr<SDL_Surface> SurfaceOver(const Picture& picture);

Picture PictureOf(SDL_Surface& surface);

}  // namespace pelmar
