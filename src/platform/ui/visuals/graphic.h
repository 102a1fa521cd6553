#pragma once

#include "platform/ui/drawing/color.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// Something of one colour that is drawn over its object's rectangle.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  /// Keeps the red, green and blue.
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

 protected:
  explicit Graphic(Color color) : _color(color) {}

 private:
  Color _color;
};

}  // namespace pelmar
