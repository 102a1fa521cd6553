#pragma once

#include "platform/ui/drawing/geometry.h"

/// The slots of the boneyard's panel, in two rows of seven.
namespace pelmar::BoneyardBonePosition {

/// From the panel's centre; (0, 0) for an index that is no slot.
Vec2 PositionForBoneAtIndex(int index);

}  // namespace pelmar::BoneyardBonePosition
