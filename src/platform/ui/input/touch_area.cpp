/*
 * Enters the area in the composition as something that can be touched.
 */
#include "platform/ui/input/touch_area.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void TouchArea::Compose(Composition& composition, const Appearance& appearance) { composition.Add(*this, appearance); }

}  // namespace pelmar
