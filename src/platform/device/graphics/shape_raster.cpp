#include "platform/device/graphics/shape_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace pelmar {
namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every channel.
std::uint8_t ToByte(float fraction) { return static_cast<std::uint8_t>(std::clamp(fraction, 0.f, 1.f) * 255 + 0.5f); }

/// How far `point` lies inside a rounded rectangle that is centred on the origin; negative outside it.
float Depth(Vec2 point, Vec2 halfSize, float radius) {
  const float x = std::abs(point.x) - halfSize.x + radius;
  const float y = std::abs(point.y) - halfSize.y + radius;
  return radius - (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y));
}

float Coverage(float depth) { return std::clamp(depth + 0.5f, 0.f, 1.f); }

constexpr int kShadeCount = 1024;
constexpr int kDitherCount = 4;

std::uint32_t ToWord(Pixel pixel) {
  return static_cast<std::uint32_t>(pixel.R) << 16 | static_cast<std::uint32_t>(pixel.G) << 8 | pixel.B;
}

/// The glow's colours by the square of the distance from its centre, each rounded in four ways.
std::vector<std::uint32_t> ShadesBetween(Color center, Color edge) {
  constexpr std::array<float, kDitherCount> kDither{-0.375f, 0.125f, 0.375f, -0.125f};
  std::vector<std::uint32_t> shades;
  for (int shade = 0; shade < kShadeCount; ++shade) {
    const Color color = Lerp(center, edge, std::sqrt(static_cast<float>(shade) / (kShadeCount - 1)));
    for (const float dither : kDither)
      shades.push_back(ToWord(ToPixel({color.R + dither / 255, color.G + dither / 255, color.B + dither / 255})));
  }
  return shades;
}

/// Where each column or row starts in the shades: half of all of them at either end, and its turn in the dither.
std::vector<int> ShadeStarts(int length, int ditherStep) {
  std::vector<int> starts(length);
  for (int at = 0; at < length; ++at) {
    const float fromCenter = static_cast<float>(2 * at + 1) / static_cast<float>(length) - 1;
    const int shade = static_cast<int>(fromCenter * fromCenter * (kShadeCount - 1) / 2);
    starts[at] = shade * kDitherCount + at % 2 * ditherStep;
  }
  return starts;
}

}  // namespace

Pixel ToPixel(Color color) { return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)}; }

void CutToRoundedRect(Picture& picture, float radius, float rim) {
  const Vec2 halfSize = Vec2{picture.Width(), picture.Height()} / 2.f;
  radius = std::min({radius, halfSize.x, halfSize.y});
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const float depth = Depth(Vec2{x, y} + 0.5f - halfSize, halfSize, radius);
      const float kept = Coverage(depth) - (rim > 0 ? Coverage(depth - rim) : 0);
      picture.At(x, y).A = ToByte(kept * picture.At(x, y).A / 255);
    }
  }
}

GradientRasterizer::GradientRasterizer(PixelSize size, Color center, Color edge)
    : _shades(ShadesBetween(center, edge)), _columns(ShadeStarts(size.Width, 1)), _rows(ShadeStarts(size.Height, 2)) {}

void GradientRasterizer::Paint(void* pixels, int pitch, const Rect& part) const {
  const auto columns = std::span(_columns).subspan(static_cast<size_t>(part.X), static_cast<size_t>(part.Width));
  const auto rows = std::span(_rows).subspan(static_cast<size_t>(part.Y), static_cast<size_t>(part.Height));
  auto* row = static_cast<std::uint8_t*>(pixels);
  for (const int rowStart : rows) {
    const std::uint32_t* shades = &_shades[rowStart];
    auto* pixel = reinterpret_cast<std::uint32_t*>(row);
    for (const int columnStart : columns) *pixel++ = shades[columnStart];
    row += pitch;
  }
}

}  // namespace pelmar
