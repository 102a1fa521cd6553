#include "platform/device/graphics/typeface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/device/graphics/raster_store.h"
#include "platform/device/graphics/sdl_ptr.h"
#include "platform/ui/drawing/utf8.h"

namespace pelmar {
namespace {

/// Text is measured this large, where rounding to pixels no longer tells.
constexpr int kMeasuringEm = 512;

/// Text is drawn this many times too wide and then squeezed, which places spaced letters between pixels.
constexpr int kOversampling = 3;

/// Sizes are whole points, but at 9 points a resolution of 8 dots to the inch is one pixel to the em.
constexpr int kPointSize = 9;
constexpr float kDotsPerPixel = 8;

constexpr float kCapitalHeight = 0.7f;
constexpr float kMarginInEms = 0.2f;
constexpr int kLongestSide = 4096;

/// How much of each pixel the letters cover.
class Ink {
 public:
  Ink(int width, int height) : _picture(width, height, {255, 255, 255, 0}) {}

  /// `glyphs` has one byte of coverage for each oversampled pixel, and `left` counts those too.
  void Add(const SDL_Surface& glyphs, int left, int top) {
    const int end = std::min(glyphs.w, _picture.Width() * kOversampling - left);
    for (int y = std::max(0, -top); y < std::min(glyphs.h, _picture.Height() - top); ++y) {
      const auto* row = static_cast<const std::uint8_t*>(glyphs.pixels) + static_cast<ptrdiff_t>(y) * glyphs.pitch;
      for (int x = std::max(0, -left); x < end; ++x)
        if (row[x] != 0) Cover(_picture.At((left + x) / kOversampling, top + y), row[x] / kOversampling);
    }
  }

  Picture Take() { return std::move(_picture); }

 private:
  static void Cover(Pixel& pixel, int coverage) {
    pixel.A = static_cast<std::uint8_t>(std::min(255, pixel.A + coverage));
  }

  Picture _picture;
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

/// Fonts share one instance of the font library, which may open or close one font at a time only.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

/// What a start-up warms: the first letter measured at a size readies the hinting of the whole font.
constexpr const char* kWarmedLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,!?'-";

/// A font file, opened when it is first used.
class FontFile {
 public:
  FontFile(const char* path, int pointSize) : _path(path), _pointSize(pointSize) {}

  TTF_Font* Get() {
    if (_font) return _font.get();
    const std::scoped_lock lock(LibraryLock());
    _font.reset(TTF_OpenFont(_path, _pointSize));
    if (!_font) ThrowSdlError("open a font");
    TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return _font.get();
  }

 private:
  const char* _path;
  int _pointSize;
  static void Close(TTF_Font* font) {
    const std::scoped_lock lock(LibraryLock());
    TTF_CloseFont(font);
  }

  std::unique_ptr<TTF_Font, decltype(&Close)> _font{nullptr, Close};
};

}  // namespace

/// One font, open twice: a change of size empties its store of glyphs, which would slow measuring down.
class Typeface::Font {
 public:
  explicit Font(const char* path) : _measuring(path, kMeasuringEm), _drawing(path, kPointSize) {}

  bool Has(char32_t character) { return TTF_GlyphIsProvided32(_measuring.Get(), character) != 0; }

  float WidthInEms(const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(_measuring.Get(), text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringEm;
  }

  /// `pen` is the left end of the baseline; all lengths are pixels.
  void Write(Ink& ink, const std::string& line, Vec2 pen, float em, float letterSpacing) {
    SetEm(em);
    if (letterSpacing == 0) return WriteRun(ink, line, pen);
    std::string written;
    for (const char32_t character : DecodeUtf8(line)) {
      const std::string letter = EncodeUtf8({&character, 1});
      written += letter;
      WriteRun(ink, letter, pen + Vec2{(WidthInEms(written) - WidthInEms(letter)) * em, 0});
      pen.x += letterSpacing;
    }
  }

 private:
  void SetEm(float em) {
    const int dots = std::max(1, Round(em * kDotsPerPixel));
    if (std::exchange(_dots, dots) != dots) TTF_SetFontSizeDPI(_drawing.Get(), kPointSize, dots * kOversampling, dots);
  }

  void WriteRun(Ink& ink, const std::string& run, Vec2 pen) {
    const SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Shaded(_drawing.Get(), run.c_str(), {255, 255, 255, 255}, {}));
    if (glyphs) ink.Add(*glyphs, Round(pen.x * kOversampling), Round(pen.y) - TTF_FontAscent(_drawing.Get()));
  }

  FontFile _measuring;
  FontFile _drawing;
  int _dots = 0;
};

Typeface::Typeface()
    : _main(std::make_unique<Font>(PELMAR_MAIN_FONT)), _fallback(std::make_unique<Font>(PELMAR_FALLBACK_FONT)) {
  const std::scoped_lock lock(LibraryLock());
  if (TTF_Init() != 0) ThrowSdlError("start the font library");
}

Typeface::~Typeface() {
  _main.reset();
  _fallback.reset();
  const std::scoped_lock lock(LibraryLock());
  TTF_Quit();
}

void Typeface::WarmUp() { _main->WidthInEms(kWarmedLetters); }

float Typeface::WidthInEms(std::string_view line) { return FontFor(line).WidthInEms(std::string(line)); }

int Typeface::Margin(const TextStyle& style, float scale) { return 2 + Round(style.Size * scale * kMarginInEms); }

Picture Typeface::Rasterize(const TextLayout& layout, float scale) {
  const TextStyle& style = layout.Style;
  const Vec2 margin{static_cast<float>(Margin(style, scale))};
  const Vec2 block = layout.Size() * scale;
  const PixelSize size{std::min(Round(block.x + 2 * margin.x), kLongestSide),
                       std::min(Round(block.y + 2 * margin.y), kLongestSide)};
  if (!RasterStore::Exists()) return Write(layout, scale, margin, block, size);
  const auto write = [&]() -> Option<Picture> { return Write(layout, scale, margin, block, size); };
  return *RasterStore::MadeOrKept("text", RecipeOf(layout, scale), size, write);
}

Picture Typeface::Write(const TextLayout& layout, float scale, Vec2 margin, Vec2 block, PixelSize size) {
  const TextStyle& style = layout.Style;
  Ink ink(size.Width, size.Height);
  float baseline = (style.LineHeight() + style.Size * kCapitalHeight) / 2 * scale;
  for (const auto& line : layout.Lines) {
    const Vec2 pen = margin + Vec2{(block.x - line.Width * scale) * ShareOnTheLeft(style.Align), baseline};
    if (pen.y < kLongestSide)
      FontFor(line.Text).Write(ink, line.Text, pen, style.Size * scale, style.LetterSpacing * scale);
    baseline += style.LineHeight() * scale;
  }
  return ink.Take();
}

/// The files and the libraries that draw them go along, since a change to any of them could move a pixel.
const std::string& Typeface::Fonts() {
  static const std::string kFonts = [] {
    std::string fonts;
    for (const char* path : {PELMAR_MAIN_FONT, PELMAR_FALLBACK_FONT}) {
      std::error_code absent;
      const auto changed = std::filesystem::last_write_time(path, absent).time_since_epoch().count();
      fonts += fmt::format("{} {} {}\n", path, std::filesystem::file_size(path, absent), changed);
    }
    const SDL_version* library = TTF_Linked_Version();
    int major = 0, minor = 0, patch = 0;
    TTF_GetFreeTypeVersion(&major, &minor, &patch);
    return fonts +
           fmt::format("{}.{}.{} {}.{}.{}", library->major, library->minor, library->patch, major, minor, patch);
  }();
  return kFonts;
}

std::string Typeface::RecipeOf(const TextLayout& layout, float scale) {
  const TextStyle& style = layout.Style;
  std::string recipe = fmt::format("{}\n{} {} {} {} {}\n", Fonts(), style.Size, ShareOnTheLeft(style.Align),
                                   style.LetterSpacing, style.LineSpacing, scale);
  for (const auto& line : layout.Lines) recipe += fmt::format("{} {}\n", line.Width, line.Text);
  return recipe;
}

Typeface::Font& Typeface::FontFor(std::string_view line) {
  const bool hasAll =
      std::ranges::all_of(DecodeUtf8(line), [this](char32_t character) { return _main->Has(character); });
  return hasAll ? *_main : *_fallback;
}

}  // namespace pelmar
