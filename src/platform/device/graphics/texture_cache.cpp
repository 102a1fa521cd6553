#include "platform/device/graphics/texture_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <SDL.h>

#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/typeface.h"

namespace pelmar {
namespace {

// Clear pixels around a sprite, into which its edge can fade when it is stretched or turned.
constexpr int kSpriteMargin = 2;
// A box without a source is made white, so one texture serves for different colours by way of the
// stamp's tint.
constexpr Pixel kWhite{255, 255, 255, 255};

/// How far a texture may be stretched while its sprite moves, on each side: little enough that nothing blurs.
constexpr float kStretchWhileMoving = 0.15f;
/// Sizes that have come to rest are made at most this many in a frame, the rest in the frames after.
constexpr int kMostMadeAtRest = 4;

/// What a texture costs beside its pixels, so that many tiny ones also reach the budget.
constexpr std::size_t kOverheadBytes = 1024;

std::size_t MemoryOf(const Texture& texture) {
  // The product starts from a `size_t`, so large sides are not multiplied as ints.
  return kOverheadBytes + sizeof(Pixel) * texture.Size.Width * texture.Size.Height;
}

// The order of the parts counts, as the hash so far is multiplied before the next part is added.
template <class... Parts>
std::size_t HashOf(const Parts&... parts) {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = 0;
  ((hash = hash * kPrime + std::hash<Parts>{}(parts)), ...);
  return hash;
}

// The corner radius and the rim are left out, so recipes that differ only in those collide and
// have to be told apart by comparing them.
std::size_t Hash(const SpriteRecipe& recipe) {
  return HashOf(recipe.Source.Name(), recipe.Size.Width, recipe.Size.Height, recipe.QuarterTurns);
}
std::size_t Hash(const GradientRecipe& recipe) { return HashOf(recipe.Size.Width, recipe.Size.Height); }
std::size_t Hash(const TextRecipe& recipe) { return HashOf(recipe.Text, recipe.Scale); }
std::size_t Hash(const LayersRecipe& recipe) {
  std::size_t hash = HashOf(recipe.Size.Width, recipe.Size.Height);
  for (const Stamp& layer : recipe.Layers) hash = HashOf(hash, Stamp::Hash{}(layer));
  return hash;
}

/// Painting on a clear texture leaves each colour multiplied by its opacity.
void Unmultiply(Picture& picture) {
  for (Pixel* pixel = picture.Data(); pixel != picture.Data() + picture.Width() * picture.Height(); ++pixel) {
    // Clear pixels would divide by zero, and opaque ones would not change.
    if (pixel->A == 0 || pixel->A == SDL_ALPHA_OPAQUE) continue;
    const auto divide = [alpha = pixel->A](std::uint8_t& color) {
      // Rounds to the nearest: a colour of 64 at an alpha of 128 gives (16320 + 64) / 128 = 128.
      // The limit is for a colour that rounding has left above its alpha.
      color = static_cast<std::uint8_t>(std::min(255, (color * 255 + alpha / 2) / alpha));
    };
    for (std::uint8_t* color : {&pixel->R, &pixel->G, &pixel->B}) divide(*color);
  }
}

/// Anticlockwise.
Picture Turned(const Picture& picture, int quarterTurns) {
  // Takes 0 to 3 quarter turns; `at` throws for others. For a picture of 3 by 2 turned once, the
  // walk starts at pixel 2, the top right, and steps by 3 across and by -1 down. The rows of the
  // result are 2 5, 1 4 and 0 3.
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

/// The layouts that the software renderer copies to a window without converting.
constexpr Uint32 FormatFor(bool isOpaque) { return isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

// A word with alpha in its highest byte, which is how SDL lays out its packed ARGB format on any
// machine.
std::uint32_t ArgbOf(Pixel pixel) {
  return std::uint32_t{pixel.A} << 24 | std::uint32_t{pixel.R} << 16 | std::uint32_t{pixel.G} << 8 | pixel.B;
}

/// Into an ARGB texture that is `frame` pixels larger on every side. The frame is clear but keeps the colour of the
/// edge, or filtering would draw a dark fringe.
void WriteFramed(Texture& texture, const Picture& picture, int frame) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.Pixels.get(), nullptr, &pixels, &pitch) != 0) ThrowSdlError("write a texture");
  const auto cleared = [](Pixel pixel) { return ArgbOf({pixel.R, pixel.G, pixel.B, 0}); };
  const int width = picture.Width();
  for (int y = 0; y < texture.Size.Height; ++y) {
    // Rows of the frame repeat the nearest row of the picture. With a frame of 2 and a height of
    // 10, rows 0 to 2 take row 0, and row 13 takes row 9. The picture must not be empty, and the
    // texture must be larger by exactly the frame.
    const int nearest = std::clamp(y - frame, 0, picture.Height() - 1);
    const Pixel* row = &picture.At(0, nearest);
    // The pitch is in bytes and may be more than the row's pixels need, so each row starts from
    // it.
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    out = std::fill_n(out, frame, cleared(row[0]));
    // Equal only where the clamp changed nothing, in a real row; the rows of the frame get the
    // same colours without opacity.
    out = nearest == y - frame ? std::transform(row, row + width, out, ArgbOf)
                               : std::transform(row, row + width, out, cleared);
    std::fill_n(out, frame, cleared(row[width - 1]));
  }
  SDL_UnlockTexture(texture.Pixels.get());
}

// The key under which all sizes of an otherwise equal sprite are listed.
SpriteRecipe Unsized(SpriteRecipe recipe) {
  recipe.Size = {};
  return recipe;
}

}  // namespace

std::size_t TextureCache::RecipeHash::operator()(const Recipe& recipe) const {
  return std::visit([](const auto& kind) { return Hash(kind); }, recipe);
}

std::size_t TextureCache::RecipeHash::operator()(const SpriteRecipe& recipe) const { return Hash(recipe); }

std::size_t TextureCache::RecipeHash::operator()(const GradientRecipe& recipe) const { return Hash(recipe); }

std::shared_ptr<const Texture> TextureCache::Get(const Recipe& recipe) {
  auto entry = _entries.find(recipe);
  if (entry == _entries.end()) {
    // Made before anything is stored, so a failure that throws leaves the cache as it was.
    auto made = std::make_shared<const Texture>(std::visit([this](const auto& kind) { return Make(kind); }, recipe));
    _bytes += MemoryOf(*made);
    entry = _entries.emplace(recipe, Entry{std::move(made)}).first;
    // Reached only for a new entry, so a size is listed once. `DropOlderHalf` takes it out again.
    if (const auto* sprite = std::get_if<SpriteRecipe>(&recipe)) _sizes[Unsized(*sprite)].push_back(sprite->Size);
  }
  // Keeps the texture from being dropped at the end of this frame. Whoever holds the pointer keeps
  // it alive beyond that.
  entry->second.LastUsed = _frame;
  return entry->second.Made;
}

std::shared_ptr<const GradientRasterizer> TextureCache::PainterOf(const GradientRecipe& recipe) {
  auto& [painter, lastUsed] = _painters[recipe];
  if (!painter)
    painter = std::make_shared<const GradientRasterizer>(recipe.Size, recipe.Colors.Center, recipe.Colors.Edge);
  lastUsed = _frame;
  return painter;
}

// A sprite made at 100 pixels stands in at 110, as 100 / 110 is off by 0.09, but not at 120, where
// it is off by 0.17. If the same size is asked for again in the next frame, it has come to rest
// and gets its own texture.
std::shared_ptr<const Texture> TextureCache::GetNear(const SpriteRecipe& recipe) {
  if (_entries.contains(recipe)) return Get(recipe);
  const bool rests = _stoodInBefore.contains(recipe);
  if (rests && _madeAtRest < kMostMadeAtRest) {
    ++_madeAtRest;
    return Get(recipe);
  }
  // At rest but over this frame's limit, a texture of whatever size will do until its turn comes.
  Entry* near = Nearest(recipe, rests ? std::numeric_limits<float>::infinity() : kStretchWhileMoving);
  if (!near) return Get(recipe);
  // Remembered even while it waits at rest, or the next frame would take the size for a new one.
  _stoodIn.insert(recipe);
  near->LastUsed = _frame;
  return near->Made;
}

TextureCache::Entry* TextureCache::Nearest(const SpriteRecipe& recipe, float ratio) {
  const auto sizes = _sizes.find(Unsized(recipe));
  if (sizes == _sizes.end()) return nullptr;
  const auto stretch = [&](PixelSize size) {
    const auto side = [](int made, int wanted) { return std::abs(static_cast<float>(made) / wanted - 1); };
    // The side that is stretched more decides.
    return std::max(side(size.Width, recipe.Size.Width), side(size.Height, recipe.Size.Height));
  };
  const auto nearest = std::ranges::min_element(sizes->second, {}, stretch);
  // The list may be empty, since dropping textures takes out sizes but leaves the list itself.
  if (nearest == sizes->second.end() || stretch(*nearest) > ratio) return nullptr;
  SpriteRecipe near = recipe;
  near.Size = *nearest;
  return &_entries.at(near);
}

void TextureCache::EndFrame() {
  // Comes before the counter advances, so that the textures of this frame still count as in use.
  if (_bytes > kBudget) DropOlderHalf();
  // Painters are kept only while they are used frame after frame.
  std::erase_if(_painters, [&](const auto& painter) { return painter.second.LastUsed < _frame; });
  _stoodInBefore = std::exchange(_stoodIn, {});
  _madeAtRest = 0;
  ++_frame;
}

void TextureCache::Clear() {
  _entries.clear();
  _painters.clear();
  _sizes.clear();
  _stoodIn.clear();
  _stoodInBefore.clear();
  _bytes = 0;
}

// Textures used in this frame stay, even if the budget is still exceeded. For last uses in frames
// 3, 5, 5 and 9 the median is 5 and three are dropped: equal ages go together, so it can be more
// than half.
void TextureCache::DropOlderHalf() {
  std::vector<std::uint64_t> unused;
  for (const auto& [recipe, entry] : _entries)
    if (entry.LastUsed < _frame) unused.push_back(entry.LastUsed);
  if (unused.empty()) return;
  const auto median = unused.begin() + std::ssize(unused) / 2;
  // Puts the median in its place without sorting the rest.
  std::ranges::nth_element(unused, median);
  std::erase_if(_entries, [&](const auto& item) {
    if (item.second.LastUsed > *median) return false;
    _bytes -= MemoryOf(*item.second.Made);
    // Without this, `Nearest` would find a size whose texture is gone, and its `at` would throw.
    if (const auto* sprite = std::get_if<SpriteRecipe>(&item.first)) std::erase(_sizes[Unsized(*sprite)], sprite->Size);
    return true;
  });
}

Texture TextureCache::Make(const SpriteRecipe& recipe) {
  const bool isCut = recipe.CornerRadius > 0 || recipe.Rim > 0;
  // The rasterizer's picture is used directly where nothing has to change. Otherwise it is copied
  // below, because it belongs to the rasterizer and must not be altered.
  if (recipe.Source && !isCut && recipe.QuarterTurns == 0)
    return UploadFramed(_sprites.Rasterize(recipe.Source, recipe.Size), kSpriteMargin);
  Picture picture = recipe.Source ? _sprites.Rasterize(recipe.Source, recipe.Size)
                                  : Picture(recipe.Size.Width, recipe.Size.Height, kWhite);
  // Cut before it is turned, while the picture still has the size in the recipe.
  if (isCut) CutToRoundedRect(picture, recipe.CornerRadius, recipe.Rim);
  if (recipe.QuarterTurns != 0) picture = Turned(picture, recipe.QuarterTurns);
  return UploadFramed(picture, kSpriteMargin);
}

Texture TextureCache::Make(const GradientRecipe& recipe) {
  const GradientRasterizer gradient(recipe.Size, recipe.Colors.Center, recipe.Colors.Edge);
  // Opaque and without a margin, so the gradient fills the texture to its edges.
  Texture texture = Blank(recipe.Size, 0, /*isOpaque=*/true);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.Pixels.get(), nullptr, &pixels, &pitch) != 0) ThrowSdlError("write a texture");
  gradient.Paint(pixels, pitch, Rect::FromMinMax({0, 0}, recipe.Size.AsVec2()));
  SDL_UnlockTexture(texture.Pixels.get());
  return texture;
}

Texture TextureCache::Make(const TextRecipe& recipe) {
  const TextLayout layout = LayOutText(recipe.Text, recipe.Style, recipe.BoxWidth, _typeface);
  // `Upload` adds no pixels, so the margin named here must already be part of the picture.
  return Upload(_typeface.Rasterize(layout, recipe.Scale), Typeface::Margin(layout.Style, recipe.Scale));
}

Texture TextureCache::Make(const LayersRecipe& recipe) {
  const auto [width, height] = recipe.Size;
  const auto canvas = Own(
      SDL_CreateTexture(&_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), "make a canvas");
  // May be called while a frame is being painted, so the target is remembered and put back.
  SDL_Texture* const window = SDL_GetRenderTarget(&_target);
  SDL_SetRenderTarget(&_target, canvas.get());
  SDL_SetRenderDrawBlendMode(&_target, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&_target, 0, 0, 0, 0);
  // `Paint` leaves its clip behind, which could otherwise cut the canvas.
  SDL_RenderSetClipRect(&_target, nullptr);
  SDL_RenderClear(&_target);
  const Rect everywhere = Rect::FromMinMax({0, 0}, recipe.Size.AsVec2());
  for (const Stamp& layer : recipe.Layers) Paint(_target, layer, everywhere);
  Picture picture(width, height);
  // Has to come before the target is switched back, as SDL reads from the current one.
  const int read = SDL_RenderReadPixels(&_target, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                                        width * static_cast<int>(sizeof(Pixel)));
  // Put back before the check for failure, or an exception would leave the renderer pointing at a
  // canvas that is about to go.
  SDL_SetRenderTarget(&_target, window);
  if (read != 0) ThrowSdlError("read a canvas");
  // The finished texture is blended like the others, which multiplies by the opacity again;
  // without this step see-through edges would come out too dark.
  Unmultiply(picture);
  return Upload(picture, LayersRecipe::kMargin);
}

Texture TextureCache::Upload(const Picture& picture, int margin) {
  Texture texture = Blank({picture.Width(), picture.Height()}, margin, /*isOpaque=*/false);
  WriteFramed(texture, picture, 0);
  return texture;
}

// A picture of 30 by 10 with a frame of 2 becomes a texture of 34 by 14 with a margin of 2.
Texture TextureCache::UploadFramed(const Picture& picture, int frame) {
  Texture texture = Blank({picture.Width() + 2 * frame, picture.Height() + 2 * frame}, frame, /*isOpaque=*/false);
  WriteFramed(texture, picture, frame);
  return texture;
}

// A streaming texture can be locked and written. It holds nothing definite until then, so callers
// have to write all of its pixels.
Texture TextureCache::Blank(PixelSize size, int margin, bool isOpaque) {
  auto pixels =
      Own(SDL_CreateTexture(&_target, FormatFor(isOpaque), SDL_TEXTUREACCESS_STREAMING, size.Width, size.Height),
          "make a texture");
  SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
  return {std::move(pixels), size, margin, isOpaque};
}

}  // namespace pelmar
