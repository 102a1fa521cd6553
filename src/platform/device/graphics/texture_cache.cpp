#include "platform/device/graphics/texture_cache.h"

#include <algorithm>

#include <SDL.h>

#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/typeface.h"

namespace pelmar {
namespace {

constexpr int kSpriteMargin = 2;
constexpr Pixel kWhite{255, 255, 255, 255};

/// What a texture costs beside its pixels, so that many tiny ones also reach the budget.
constexpr std::size_t kOverheadBytes = 1024;

std::size_t BytesOf(const Texture& texture) {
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

Picture TurnedLeft(const Picture& picture) {
  Picture turned(picture.Height(), picture.Width());
  for (int y = 0; y < turned.Height(); ++y)
    for (int x = 0; x < turned.Width(); ++x) turned.At(x, y) = picture.At(picture.Width() - 1 - y, x);
  return turned;
}

/// The margin is clear but keeps the colour of the edge, or filtering would draw a dark fringe.
Picture WithMargin(const Picture& picture, int margin) {
  Picture framed(picture.Width() + 2 * margin, picture.Height() + 2 * margin);
  for (int y = 0; y < framed.Height(); ++y) {
    const int row = std::clamp(y - margin, 0, picture.Height() - 1);
    for (int x = 0; x < framed.Width(); ++x) {
      const int column = std::clamp(x - margin, 0, picture.Width() - 1);
      Pixel& pixel = framed.At(x, y) = picture.At(column, row);
      if (column != x - margin || row != y - margin) pixel.A = 0;
    }
  }
  return framed;
}

}  // namespace

std::size_t TextureCache::RecipeHash::operator()(const Recipe& recipe) const {
  return std::visit([](const auto& kind) { return Hash(kind); }, recipe);
}

std::shared_ptr<const Texture> TextureCache::Get(const Recipe& recipe) {
  auto entry = _entries.find(recipe);
  if (entry == _entries.end()) {
    auto made = std::make_shared<const Texture>(std::visit([this](const auto& kind) { return Make(kind); }, recipe));
    _bytes += BytesOf(*made);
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
    _bytes -= BytesOf(*item.second.Made);
    return true;
  });
}

Texture TextureCache::Make(const SpriteRecipe& recipe) {
  Picture picture = recipe.Source ? _sprites.Rasterize(recipe.Source, recipe.Size)
                                  : Picture(recipe.Size.Width, recipe.Size.Height, kWhite);
  if (recipe.CornerRadius > 0 || recipe.Rim > 0) CutToRoundedRect(picture, recipe.CornerRadius, recipe.Rim);
  for (int turn = 0; turn < recipe.QuarterTurns; ++turn) picture = TurnedLeft(picture);
  return Upload(WithMargin(picture, kSpriteMargin), kSpriteMargin);
}

Texture TextureCache::Make(const GradientRecipe& recipe) {
  return Upload(RasterizeGradient(recipe.Size, recipe.Colors.Center, recipe.Colors.Edge), 0, /*isOpaque=*/true);
}

Texture TextureCache::Make(const TextRecipe& recipe) {
  const TextLayout layout = LayOutText(recipe.Text, recipe.Style, recipe.BoxWidth, _typeface);
  return Upload(_typeface.Rasterize(layout, recipe.Scale), Typeface::Margin(layout.Style, recipe.Scale));
}

Texture TextureCache::Upload(const Picture& picture, int margin, bool isOpaque) {
  // These are the layouts that the software renderer copies to a window without converting.
  const auto format = isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  const auto surface = Own(SDL_ConvertSurfaceFormat(SurfaceOver(picture).get(), format, 0), "convert a texture");
  auto pixels = Own(SDL_CreateTextureFromSurface(&_target, surface.get()), "make a texture");
  SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
  return {std::move(pixels), {picture.Width(), picture.Height()}, margin, isOpaque};
}

}  // namespace pelmar
