#include "platform/ui/visuals/clip.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void Clip::Affect(Appearance& appearance) const { appearance.ClipsToBounds = true; }

}  // namespace pelmar
