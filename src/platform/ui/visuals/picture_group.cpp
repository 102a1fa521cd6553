/*
 * Marks the appearance with the group and with the canvas transform that holds at the group.
 */
#include "platform/ui/visuals/picture_group.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void PictureGroup::Affect(Appearance& appearance) const {
  appearance.Group = this;
  appearance.GroupToCanvas = appearance.ToCanvas;
}

}  // namespace pelmar
