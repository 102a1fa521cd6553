#pragma once

#include "platform/runtime/option.h"
#include "platform/ui/drawing/picture.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar::SpriteFactory {

/// A sprite of the picture, resized to a square of `baseSize` pixels. No picture gives no sprite.
inline Sprite FromTexture(const Option<Picture>& texture, int baseSize) {
  return texture ? Sprite::FromPicture(texture->Resized(baseSize, baseSize)) : Sprite();
}

}  // namespace pelmar::SpriteFactory
