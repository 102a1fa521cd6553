#pragma once

#include <vector>

#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// Where a banner of that size stands, on the canvas: in the room, over none of the bones in sight, and as near to
/// those that it is about as it can be, above them rather than below or to one side. Where every spot is taken, the
/// one that covers least. `about` must not be empty.
Vec2 SpotBeside(const std::vector<Rect>& about, const std::vector<Rect>& others, const Rect& room, Vec2 size);

}  // namespace pelmar
