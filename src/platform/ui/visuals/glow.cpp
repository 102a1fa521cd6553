/*
 * Draws the gradient on each call, without a test for a transparent colour.
 */
#include "platform/ui/visuals/glow.h"

#include "platform/ui/scene/composition.h"

namespace pelmar {

void Glow::Compose(Composition& composition, const Appearance& appearance) {
  composition.Draw(GradientShape{GetColor(), _edge}, appearance);
}

}  // namespace pelmar
