/*
 * Draws fill and outline as one box, which is skipped only when both are fully transparent.
 */
#include "platform/ui/visuals/panel.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void Panel::Compose(Composition& composition, const Appearance& appearance) {
  if (GetColor().A <= 0 && _outline.A <= 0) return;
  composition.Draw(BoxShape{GetColor(), _cornerRadius, _outline, _outlineWidth}, appearance);
}

}  // namespace pelmar
