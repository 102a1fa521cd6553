#pragma once

#include "platform/ui/input/touch_area.h"

namespace pelmar {

/// Draws nothing, yet catches touches over its object: for an ancestor to answer, or just to shield what lies behind.
class NonDrawingGraphic : public TouchArea {};

}  // namespace pelmar
