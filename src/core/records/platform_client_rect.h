#pragma once

#include "core/host/data.h"

namespace pelmar {

/// A rectangle in the host's screen pixels, whose origin is at the top left.
struct PlatformClientRect {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;

  Data ToData() const;

  bool operator==(const PlatformClientRect&) const = default;
};

}  // namespace pelmar
