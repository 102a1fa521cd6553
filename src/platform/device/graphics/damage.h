#pragma once

#include <span>
#include <vector>

#include "platform/device/graphics/stamp.h"

namespace pelmar {

/// The rectangles in which two frames, as lists of stamps, can differ. Outside them the same stamps paint the same
/// pixels in the same order. Far-apart changes stay apart, so that a bone that flies from the hand to the board
/// repaints where it was and where it is, and not all that lies between.
std::vector<Rect> Damage(std::span<const Stamp> before, std::span<const Stamp> after);

}  // namespace pelmar
