#pragma once

#include "platform/ui/visuals/graphic.h"

namespace pelmar {

/// The object's rectangle filled with the colour, with round corners and perhaps an outline.
class Panel : public Graphic {
 public:
  explicit Panel(Color fill, float cornerRadius = 0) : Graphic(fill), _cornerRadius(cornerRadius) {}

  void SetCornerRadius(float radius) { Change(_cornerRadius, radius); }
  /// The outline lies inside the rectangle.
  void SetOutline(Color color, float width) {
    Change(_outline, color);
    Change(_outlineWidth, width);
  }

 protected:
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  float _cornerRadius;
  Color _outline = Color::Clear();
  float _outlineWidth = 0;
};

}  // namespace pelmar
