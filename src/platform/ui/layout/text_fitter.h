#pragma once

#include <limits>
#include <string>

#include "platform/ui/drawing/text_style.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/layout/stack_layout.h"

namespace pelmar {

class Label;

/// Makes a label's object as high as its text needs in the object's width, or as wide as its text up to `maxWidth`.
class TextFitter : public Arranger {
 public:
  TextFitter(Label& label, Axis axis, float maxWidth = std::numeric_limits<float>::max())
      : _label(label), _axis(axis), _maxWidth(maxWidth) {}

  void Arrange() override;

 private:
  /// What a measurement depends on.
  struct Setting {
    std::string Text;
    TextStyle Style;
    float Width = -1;

    bool operator==(const Setting&) const = default;
  };

  Vec2 Measure(float width);

  Label& _label;
  Axis _axis;
  float _maxWidth;
  Setting _measured;
  Vec2 _size{0, 0};
};

}  // namespace pelmar
