// SDL2_image, with the decoders beneath it: loaded on a thread of its own while the window opens.

#include <SDL_image.h>

#include "platform/device/libraries/loaded_library.h"

namespace pelmar {

const LoadedLibrary& PictureLibrary() {
  static const LoadedLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

}  // namespace pelmar

#define PELMAR_THROUGH(function) pelmar::Forward<&function>(pelmar::PictureLibrary(), #function)

extern "C" {

const SDL_version* IMG_Linked_Version() { return PELMAR_THROUGH(IMG_Linked_Version)(); }
SDL_Surface* IMG_LoadTyped_RW(SDL_RWops* source, int freeSource, const char* type) {
  return PELMAR_THROUGH(IMG_LoadTyped_RW)(source, freeSource, type);
}
SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* source) { return PELMAR_THROUGH(IMG_LoadPNG_RW)(source); }
SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* source) { return PELMAR_THROUGH(IMG_LoadJPG_RW)(source); }
int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* destination, int freeDestination) {
  return PELMAR_THROUGH(IMG_SavePNG_RW)(surface, destination, freeDestination);
}

}  // extern "C"
