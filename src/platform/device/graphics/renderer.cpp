#include "platform/device/graphics/renderer.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <unordered_set>

#include <SDL.h>

#include "platform/device/graphics/damage.h"
#include "platform/device/graphics/shape_raster.h"

namespace pelmar {
namespace {

using Stamps = std::span<const Stamp>;

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Where software paints a window: the window's own surface.
SDL_Surface* CanvasOf(SDL_Renderer& renderer) {
  SDL_Window* window = SDL_RenderGetWindow(&renderer);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

/// Holds pixels as an opaque texture does, so that a gradient painted straight into it is as one painted from its
/// texture.
bool TakesGradientsStraight(const SDL_Surface* canvas) {
  return canvas && canvas->format->format == SDL_PIXELFORMAT_RGB888;
}

/// Leaves out what lies beneath the last stamp that hides all of `area`.
Stamps Uncovered(Stamps stamps, const Rect& area) {
  const auto hidesAll = [&](const Stamp& stamp) {
    return stamp.IsOpaque() && stamp.Reach().Intersection(area) == area;
  };
  const auto last = std::find_if(stamps.rbegin(), stamps.rend(), hidesAll);
  return last == stamps.rend() ? stamps : stamps.last(last - stamps.rbegin() + 1);
}

/// A turned stamp that is not in the last frame moves, and is turned roughly; once it stands still it is no longer
/// equal to the last frame's, and so is painted again, smoothly.
void TurnMovingStampsRoughly(std::vector<Stamp>& stamps, Stamps last) {
  std::unordered_set<Stamp, Stamp::Hash> before;
  for (Stamp stamp : last) {
    if (stamp.Degrees == 0) continue;
    stamp.IsRough = false;
    before.insert(std::move(stamp));
  }
  for (Stamp& stamp : stamps) stamp.IsRough = stamp.Degrees != 0 && !stamp.IsStill && !before.contains(stamp);
}

}  // namespace

Renderer::Renderer(SdlPtr<SDL_Renderer> target, Typeface& typeface, SDL_Surface* canvas)
    : _target(std::move(target)),
      _canvas(canvas),
      _textures(*_target, typeface),
      _keepsPixels(IsSoftware(*_target)),
      _stamper(_textures, _keepsPixels, _keepsPixels && TakesGradientsStraight(Canvas())) {}

bool Renderer::Draw(const DrawList& list) {
  const PixelSize size = OutputSize();
  const Rect everywhere = Rect::FromMinMax({0, 0}, size.AsVec2());
  std::vector<Stamp> stamps = _stamper.StampsFor(list, size);
  stamps.insert(stamps.begin(), {.To = everywhere, .Tint = ToPixel(list.Background.WithAlpha(1)), .Clip = everywhere});
  if (_keepsPixels && size == _size) TurnMovingStampsRoughly(stamps, _stamps);
  std::vector<Rect> changed = size == _size ? Damage(_stamps, stamps) : std::vector{everywhere};
  if (!_keepsPixels && !changed.empty()) changed = {everywhere};
  _size = size;
  _stamps = std::move(stamps);
  if (!changed.empty()) Repaint(changed);
  _textures.EndFrame();
  return !changed.empty();
}

bool Renderer::IsSharp() const {
  return _textures.IsSharp() && !_stamper.HasPaintedAGroupWhole() && std::ranges::none_of(_stamps, &Stamp::IsRough);
}

void Renderer::ForgetTextures() {
  _stamps.clear();
  _stamper.Clear();
  _textures.Clear();
  Invalidate();
}

PixelSize Renderer::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(_target.get(), &size.Width, &size.Height);
  return size;
}

SDL_Surface* Renderer::Canvas() const { return _canvas ? _canvas : CanvasOf(*_target); }

void Renderer::Repaint(const std::vector<Rect>& areas) {
  // Gradients are painted straight only in software. A window whose surface could not be made again as it was
  // resized has no pixels to take them.
  SDL_Surface* const canvas = _keepsPixels ? Canvas() : nullptr;
  for (const Rect& area : areas) {
    for (const Stamp& stamp : Uncovered(_stamps, area)) {
      if (!stamp.Reach().Overlaps(area)) continue;
      if (!stamp.Gradient)
        Paint(*_target, stamp, area);
      else if (canvas)
        PaintStraight(*_target, *canvas, stamp, area);
    }
  }
  SDL_RenderPresent(_target.get());
}

}  // namespace pelmar
