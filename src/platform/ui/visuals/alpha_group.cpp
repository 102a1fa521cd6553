/*
 * Multiplies its clamped alpha into an appearance, so two groups of 0.5 give 0.25.
 */
#include "platform/ui/visuals/alpha_group.h"

#include <algorithm>

#include "platform/ui/scene/composition.h"

namespace pelmar {

void AlphaGroup::Affect(Appearance& appearance) const {
  appearance.Alpha *= std::clamp(_alpha, 0.f, 1.f);
  // A group can withdraw touches but not give them back.
  appearance.TakesTouches = appearance.TakesTouches && _takesTouches;
}

}  // namespace pelmar
