#include "platform/device/graphics/sprite_raster.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/device/graphics/assets.h"
#include "platform/device/graphics/raster_store.h"
#include "platform/device/graphics/sdl_ptr.h"
#include "platform/runtime/console.h"

namespace pelmar {
namespace {

/// The reader can only scale both sides alike, and rounds up. It lets the last of two attributes win, though, so a
/// size added to the end of the root tag stretches the viewBox over exactly the pixels that we want.
SdlPtr<SDL_Surface> LoadStretched(std::string svg, PixelSize size) {
  const size_t rootEnd = svg.find('>', svg.find("<svg"));
  if (rootEnd == std::string::npos) return nullptr;
  svg.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.Width, size.Height));
  return SdlPtr<SDL_Surface>(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"));
}

Option<Picture> Rasterized(const std::string& svg, PixelSize size) {
  if (const auto surface = LoadStretched(svg, size)) return PictureOf(*surface);
  return Nothing;
}

/// The reader's version goes along with the drawing, since another may draw it otherwise.
std::string RecipeOf(const std::string& svg) {
  const SDL_version* reader = IMG_Linked_Version();
  return fmt::format("{}.{}.{}\n{}", reader->major, reader->minor, reader->patch, svg);
}

}  // namespace

const Picture& SpriteRasterizer::Rasterize(const Sprite& sprite, PixelSize size) {
  if (const Picture* picture = sprite.AsPicture()) return _resized = picture->Resized(size.Width, size.Height);
  return RasterizeDrawing(sprite.Name(), size);
}

const Picture& SpriteRasterizer::RasterizeDrawing(const std::string& name, PixelSize size) {
  const auto [entry, isNew] = _drawings.try_emplace(name);
  auto& [svg, latest] = entry->second;
  if (isNew) svg = Assets::Read(name + ".svg").GetOrElse("");
  if (size == PixelSize{latest.Width(), latest.Height()}) return latest;
  if (auto picture = RasterStore::MadeOrKept(name, RecipeOf(svg), size, [&] { return Rasterized(svg, size); }))
    return latest = std::move(*picture);
  if (isNew || !svg.empty()) Console::LogError(fmt::format("The drawing \"{}\" cannot be read", name));
  svg.clear();
  return latest = {size.Width, size.Height};
}

}  // namespace pelmar
