#include "platform/ui/visuals/clip.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void Clip::Affect(Appearance& appearance) const { appearance.Clips = Clipping::AtBounds; }

void Overhang::Affect(Appearance& appearance) const { appearance.Clips = Clipping::AtWindow; }

}  // namespace pelmar
