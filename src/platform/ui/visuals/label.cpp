/*
 * Measures and draws text from the same text and style, so both follow one setting.
 */
#include "platform/ui/visuals/label.h"

#include "platform/ui/drawing/text_layout.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {

Vec2 Label::Measure(float width) const { return LayOutText(_text, _style, width, GetStage().TextMeasurer()).Size(); }

void Label::Compose(Composition& composition, const Appearance& appearance) {
  if (GetColor().A <= 0) return;
  // An empty label is still added here, though it draws no text; a fully transparent one is not.
  composition.Add(*this, appearance);
  if (!_text.empty()) composition.Draw(TextShape{_text, _style, GetColor()}, appearance);
}

}  // namespace pelmar
