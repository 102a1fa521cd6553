#include "platform/device/graphics/texture_cache.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/typeface.h"

namespace pelmar {
namespace {

constexpr int kSpriteMargin = 2;
constexpr Pixel kWhite{255, 255, 255, 255};

/// What a texture costs beside its pixels, so that many tiny ones also reach the budget.
constexpr std::size_t kOverheadBytes = 1024;

std::size_t MemoryOf(const Texture& texture) {
  return kOverheadBytes + sizeof(Pixel) * texture.Size.Width * texture.Size.Height;
}

template <class... Parts>
std::size_t HashOf(const Parts&... parts) {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = 0;
  ((hash = hash * kPrime + std::hash<Parts>{}(parts)), ...);
  return hash;
}

std::size_t Hash(const SpriteRecipe& recipe) {
  return HashOf(recipe.Source.Name(), recipe.Size.Width, recipe.Size.Height, recipe.QuarterTurns);
}
std::size_t Hash(const GradientRecipe& recipe) { return HashOf(recipe.Size.Width, recipe.Size.Height); }
std::size_t Hash(const TextRecipe& recipe) { return HashOf(recipe.Text, recipe.Scale); }

/// Anticlockwise.
Picture Turned(const Picture& picture, int quarterTurns) {
  const ptrdiff_t width = picture.Width();
  const ptrdiff_t last = width * picture.Height() - 1;
  // Where the top left of the result comes from, and the steps in the source for a column and for a row of it.
  const std::array<std::array<ptrdiff_t, 3>, 4> walks{
      {{0, 1, width}, {width - 1, width, -1}, {last, -1, -width}, {last - width + 1, -width, 1}}};
  const auto [first, across, down] = walks.at(quarterTurns);
  Picture turned =
      quarterTurns % 2 == 0 ? Picture(picture.Width(), picture.Height()) : Picture(picture.Height(), picture.Width());
  Pixel* pixel = turned.Data();
  for (int y = 0; y < turned.Height(); ++y)
    for (int x = 0; x < turned.Width(); ++x) *pixel++ = picture.Data()[first + x * across + y * down];
  return turned;
}

/// The margin is clear but keeps the colour of the edge, or filtering would draw a dark fringe.
Picture WithMargin(const Picture& picture, int margin) {
  const auto cleared = [](Pixel pixel) { return Pixel{pixel.R, pixel.G, pixel.B, 0}; };
  const int width = picture.Width();
  Picture framed(width + 2 * margin, picture.Height() + 2 * margin);
  for (int y = 0; y < framed.Height(); ++y) {
    const int nearest = std::clamp(y - margin, 0, picture.Height() - 1);
    const Pixel* row = &picture.At(0, nearest);
    Pixel* out = std::fill_n(&framed.At(0, y), margin, cleared(row[0]));
    out = nearest == y - margin ? std::copy_n(row, width, out) : std::transform(row, row + width, out, cleared);
    std::fill_n(out, margin, cleared(row[width - 1]));
  }
  return framed;
}

/// The layouts that the software renderer copies to a window without converting.
constexpr Uint32 FormatFor(bool isOpaque) { return isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

void WriteRows(Texture& texture, int top, const Picture& rows) {
  const SDL_Rect band{0, top, rows.Width(), rows.Height()};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.Pixels.get(), &band, &pixels, &pitch) != 0) ThrowSdlError("write a texture");
  SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32, rows.Data(), band.w * static_cast<int>(sizeof(Pixel)),
                    FormatFor(texture.IsOpaque), pixels, pitch);
  SDL_UnlockTexture(texture.Pixels.get());
}

}  // namespace

std::size_t TextureCache::RecipeHash::operator()(const Recipe& recipe) const {
  return std::visit([](const auto& kind) { return Hash(kind); }, recipe);
}

std::shared_ptr<const Texture> TextureCache::Get(const Recipe& recipe) {
  auto entry = _entries.find(recipe);
  if (entry == _entries.end()) {
    auto made = std::make_shared<const Texture>(std::visit([this](const auto& kind) { return Make(kind); }, recipe));
    _bytes += MemoryOf(*made);
    entry = _entries.emplace(recipe, Entry{std::move(made)}).first;
  }
  entry->second.LastUsed = _frame;
  return entry->second.Made;
}

void TextureCache::EndFrame() {
  if (_bytes > kBudget) DropOlderHalf();
  ++_frame;
}

void TextureCache::Clear() {
  _entries.clear();
  _bytes = 0;
}

void TextureCache::DropOlderHalf() {
  std::vector<std::uint64_t> unused;
  for (const auto& [recipe, entry] : _entries)
    if (entry.LastUsed < _frame) unused.push_back(entry.LastUsed);
  if (unused.empty()) return;
  const auto median = unused.begin() + std::ssize(unused) / 2;
  std::ranges::nth_element(unused, median);
  std::erase_if(_entries, [&](const auto& item) {
    if (item.second.LastUsed > *median) return false;
    _bytes -= MemoryOf(*item.second.Made);
    return true;
  });
}

Texture TextureCache::Make(const SpriteRecipe& recipe) {
  Picture picture = recipe.Source ? _sprites.Rasterize(recipe.Source, recipe.Size)
                                  : Picture(recipe.Size.Width, recipe.Size.Height, kWhite);
  if (recipe.CornerRadius > 0 || recipe.Rim > 0) CutToRoundedRect(picture, recipe.CornerRadius, recipe.Rim);
  if (recipe.QuarterTurns != 0) picture = Turned(picture, recipe.QuarterTurns);
  return Upload(WithMargin(picture, kSpriteMargin), kSpriteMargin);
}

Texture TextureCache::Make(const GradientRecipe& recipe) {
  const GradientRasterizer gradient(recipe.Size, recipe.Colors.Center, recipe.Colors.Edge);
  Texture texture = Blank(recipe.Size, 0, /*isOpaque=*/true);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.Pixels.get(), nullptr, &pixels, &pitch) != 0) ThrowSdlError("write a texture");
  gradient.Paint(pixels, pitch);
  SDL_UnlockTexture(texture.Pixels.get());
  return texture;
}

Texture TextureCache::Make(const TextRecipe& recipe) {
  const TextLayout layout = LayOutText(recipe.Text, recipe.Style, recipe.BoxWidth, _typeface);
  return Upload(_typeface.Rasterize(layout, recipe.Scale), Typeface::Margin(layout.Style, recipe.Scale));
}

Texture TextureCache::Upload(const Picture& picture, int margin) {
  Texture texture = Blank({picture.Width(), picture.Height()}, margin, /*isOpaque=*/false);
  WriteRows(texture, 0, picture);
  return texture;
}

Texture TextureCache::Blank(PixelSize size, int margin, bool isOpaque) {
  auto pixels =
      Own(SDL_CreateTexture(&_target, FormatFor(isOpaque), SDL_TEXTUREACCESS_STREAMING, size.Width, size.Height),
          "make a texture");
  SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
  return {std::move(pixels), size, margin, isOpaque};
}

}  // namespace pelmar
