#include "platform/ui/layout/text_fitter.h"

#include <cmath>

#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

void TextFitter::Arrange() {
  SceneObject& object = _label.Object();
  if (_axis == Axis::Vertical) return object.SetHeight(Measure(object.Size().x).y);
  // Rounded up, or the text might seem not to fit its own width.
  object.SetWidth(std::ceil(Measure(_maxWidth).x));
}

Vec2 TextFitter::Measure(float width) {
  Setting setting{_label.Text(), _label.Style(), width};
  if (setting != _measured) _size = _label.Measure(width);
  _measured = std::move(setting);
  return _size;
}

}  // namespace pelmar
