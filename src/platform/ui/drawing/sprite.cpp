/*
 * Builds sprites that hold either a shared name or a shared picture, both const, so that no copy
 * can change what another one shows.
 */
#include "platform/ui/drawing/sprite.h"

#include "platform/ui/drawing/picture.h"

namespace pelmar {

Sprite Sprite::Named(std::string name) {
  Sprite sprite;
  sprite._name = std::make_shared<const std::string>(std::move(name));
  return sprite;
}

Sprite Sprite::FromPicture(Picture picture) {
  Sprite sprite;
  sprite._picture = std::make_shared<const Picture>(std::move(picture));
  return sprite;
}

const std::string& Sprite::Name() const {
  // Static, because the caller gets a reference.
  static const std::string kNoName;
  return _name ? *_name : kNoName;
}

}  // namespace pelmar
