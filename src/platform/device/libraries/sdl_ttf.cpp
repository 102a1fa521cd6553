// SDL2_ttf, with FreeType and HarfBuzz beneath it: loaded on a thread of its own while the window opens.

#include <SDL_ttf.h>

#include "platform/device/libraries/loaded_library.h"

namespace pelmar {

// The first call builds the static, and threads that call meanwhile wait for it. A failed load is
// kept and not tried again, so later look-ups throw the same reason.
const LoadedLibrary& FontLibrary() {
  static const LoadedLibrary library("libSDL2_ttf-2.0.so.0");
  return library;
}

}  // namespace pelmar

// One name gives both the type and the symbol: for TTF_Init, the template argument is &TTF_Init
// and the symbol is "TTF_Init". As the address is part of the template, each function gets a
// static pointer of its own in Forward.
#define PELMAR_THROUGH(function) pelmar::Forward<&function>(pelmar::FontLibrary(), #function)

extern "C" {

// When the library or the symbol is missing, this throws an Error instead of returning SDL2_ttf's
// failure code.
int TTF_Init() { return PELMAR_THROUGH(TTF_Init)(); }
// SDL2_ttf shuts down, but the library stays loaded, so pointers already found remain valid.
void TTF_Quit() { PELMAR_THROUGH(TTF_Quit)(); }
const SDL_version* TTF_Linked_Version() { return PELMAR_THROUGH(TTF_Linked_Version)(); }
void TTF_GetFreeTypeVersion(int* major, int* minor, int* patch) {
  PELMAR_THROUGH(TTF_GetFreeTypeVersion)(major, minor, patch);
}
TTF_Font* TTF_OpenFont(const char* file, int pointSize) { return PELMAR_THROUGH(TTF_OpenFont)(file, pointSize); }
void TTF_CloseFont(TTF_Font* font) { PELMAR_THROUGH(TTF_CloseFont)(font); }
void TTF_SetFontHinting(TTF_Font* font, int hinting) { PELMAR_THROUGH(TTF_SetFontHinting)(font, hinting); }
int TTF_SetFontSizeDPI(TTF_Font* font, int pointSize, unsigned int across, unsigned int down) {
  return PELMAR_THROUGH(TTF_SetFontSizeDPI)(font, pointSize, across, down);
}
int TTF_FontAscent(const TTF_Font* font) { return PELMAR_THROUGH(TTF_FontAscent)(font); }
int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 character) {
  return PELMAR_THROUGH(TTF_GlyphIsProvided32)(font, character);
}
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* width, int* height) {
  return PELMAR_THROUGH(TTF_SizeUTF8)(font, text, width, height);
}
SDL_Surface* TTF_RenderUTF8_Shaded(TTF_Font* font, const char* text, SDL_Color ink, SDL_Color paper) {
  return PELMAR_THROUGH(TTF_RenderUTF8_Shaded)(font, text, ink, paper);
}

}  // extern "C"
