/*
 * Draws the tinted sprite, and skips it when there is no sprite or the tint is fully transparent.
 */
#include "platform/ui/visuals/image.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void Image::Compose(Composition& composition, const Appearance& appearance) {
  if (_sprite && GetColor().A > 0) composition.Draw(SpriteShape{_sprite, GetColor(), _cornerRadius}, appearance);
}

}  // namespace pelmar
