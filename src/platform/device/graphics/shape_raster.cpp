#include "platform/device/graphics/shape_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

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

/// What each column or row adds to a pixel's shade: half of all the shades at either end.
std::vector<int> ShadeShares(int length) {
  std::vector<int> shares(length);
  for (int at = 0; at < length; ++at) {
    const float fromCenter = static_cast<float>(2 * at + 1) / static_cast<float>(length) - 1;
    shares[at] = static_cast<int>(fromCenter * fromCenter * (kShadeCount - 1) / 2);
  }
  return shares;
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
    : _shades(ShadesBetween(center, edge)), _columns(ShadeShares(size.Width)), _rows(ShadeShares(size.Height)) {}

void GradientRasterizer::Paint(void* pixels, int pitch) const {
  for (size_t y = 0; y < _rows.size(); ++y) {
    const std::uint32_t* shades = &_shades[_rows[y] * kDitherCount + y % 2 * 2];
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (size_t x = 0; x < _columns.size(); ++x) row[x] = shades[_columns[x] * kDitherCount + x % 2];
  }
}

}  // namespace pelmar
