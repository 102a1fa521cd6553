#include "platform/ui/drawing/picture.h"

#include <algorithm>
#include <cmath>

namespace pelmar {
namespace {

/// The source pixels that make up one pixel of a resized row or column, with their shares.
struct Taps {
  int First = 0;
  std::vector<float> Weights;
};

/// A triangle filter: it interpolates when enlarging and widens to cover every source pixel when shrinking.
Taps TapsFor(int index, int sourceLength, int length) {
  const float step = static_cast<float>(sourceLength) / static_cast<float>(length);
  const float reach = std::max(step, 1.f);
  const float center = (static_cast<float>(index) + 0.5f) * step - 0.5f;
  Taps taps{std::max(0, static_cast<int>(std::ceil(center - reach)))};
  const int last = std::min(sourceLength - 1, static_cast<int>(std::floor(center + reach)));
  for (int at = taps.First; at <= last; ++at)
    taps.Weights.push_back(1 - std::abs(static_cast<float>(at) - center) / reach);
  return taps;
}

/// Weighs each colour by its opacity, so that clear pixels do not darken their neighbours.
Pixel Blend(const Pixel* row, const Taps& taps) {
  float red = 0, green = 0, blue = 0, opacity = 0, total = 0;
  const Pixel* pixel = row + taps.First;
  for (const float weight : taps.Weights) {
    const float share = weight * pixel->A;
    red += share * pixel->R;
    green += share * pixel->G;
    blue += share * pixel->B;
    opacity += share;
    total += weight;
    ++pixel;
  }
  if (opacity <= 0) return {};
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every channel.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
  return {byte(red / opacity), byte(green / opacity), byte(blue / opacity), byte(opacity / total)};
}

/// Resizes the rows and writes them as columns; doing so twice resizes both ways.
Picture ResizeRowsIntoColumns(const Picture& source, int length) {
  Picture result(source.Height(), length);
  for (int index = 0; index < length; ++index) {
    const Taps taps = TapsFor(index, source.Width(), length);
    for (int row = 0; row < source.Height(); ++row) result.At(row, index) = Blend(&source.At(0, row), taps);
  }
  return result;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(IndexOf(0, _height), fill) {}

Picture Picture::Resized(int width, int height) const {
  if (width == _width && height == _height) return *this;
  if (IsEmpty() || width <= 0 || height <= 0) return {width, height};
  return ResizeRowsIntoColumns(ResizeRowsIntoColumns(*this, width), height);
}

}  // namespace pelmar
