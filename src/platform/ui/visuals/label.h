#pragma once

#include <string>

#include "platform/ui/drawing/geometry.h"
#include "platform/ui/drawing/text_style.h"
#include "platform/ui/visuals/graphic.h"

namespace pelmar {

/// UTF-8 text, set in the object's rectangle.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}, Color ink = {})
      : Graphic(ink), _text(std::move(text)), _style(style) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { Change(_text, std::move(text)); }
  const TextStyle& Style() const { return _style; }

  /// The room that the text takes when it is set in `width`.
  Vec2 Measure(float width) const;

 protected:
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  std::string _text;
  TextStyle _style;
};

}  // namespace pelmar
