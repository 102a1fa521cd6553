#include "platform/ui/scene/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelmar {

void Canvas::SetWindowSize(Vec2 pixels) {
  const Vec2 size{std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  if (std::exchange(_windowSize, size) != size) Resized.Raise();
}

Vec2 Canvas::ScreenSize() const {
  return {std::min(_windowSize.x, _windowSize.y * kWidestRatio),
          std::min(_windowSize.y, _windowSize.x / kNarrowestRatio)};
}

void Canvas::SetMatchWidthOrHeight(float match) {
  if (std::exchange(_match, match) != match) Resized.Raise();
}

float Canvas::PixelsPerUnit() const {
  // Mixed geometrically, so that a screen twice as wide and half as high as the reference keeps the scale at 1.
  const Vec2 scale = ScreenSize() / kReferenceSize;
  return scale.x * std::pow(scale.y / scale.x, _match);
}

Transform2D Canvas::ToWindowTransform() const {
  const float scale = PixelsPerUnit();
  return {{scale, 0}, {0, -scale}, _windowSize / 2.f};
}

}  // namespace pelmar
