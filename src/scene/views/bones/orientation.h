#pragma once

namespace pelmar {

/// Which way the top half of a bone points.
enum class Orientation { TopUp, TopRight, TopDown, TopLeft };

constexpr bool IsSideways(Orientation orientation) {
  return orientation == Orientation::TopRight || orientation == Orientation::TopLeft;
}

}  // namespace pelmar
