#pragma once

#include "platform/ui/drawing/sprite.h"
#include "platform/ui/visuals/graphic.h"

namespace pelmar {

/// A sprite stretched over the object's rectangle, tinted by the colour.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = {}) : Graphic(tint), _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { Change(_sprite, std::move(sprite)); }
  void SetCornerRadius(float radius) { Change(_cornerRadius, radius); }

 protected:
  void Compose(Composition& composition, const Appearance& appearance) override;

 private:
  Sprite _sprite;
  float _cornerRadius = 0;
};

}  // namespace pelmar
