#pragma once

#include <string_view>

#include "platform/runtime/option.h"
#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// The size of a window or a picture.
struct PixelSize {
  int Width = 0;
  int Height = 0;

  Vec2 AsVec2() const { return {Width, Height}; }

  bool operator==(const PixelSize&) const = default;
};

/// Reads "540x1170". Nothing for any other form, or for a size that no window can have.
Option<PixelSize> ParsePixelSize(std::string_view text);

}  // namespace pelmar
