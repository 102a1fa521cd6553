/*
 * Stores one picture per uuid in the preferences, as PNG bytes written as Base64 text, and reads
 * it back by the reverse path. Save and Read meet only through GetKey, so a changed prefix would
 * hide the pictures already stored.
 */
#include "services/avatars/persisted_avatar_texture.h"

#include "platform/device/base64.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/storage/preferences.h"
#include "platform/runtime/background.h"
#include "services/avatars/avatar_limits.h"

namespace pelmar::PersistedAvatarTexture {

std::string GetKey(const std::string& uuid) { return "AvatarTexture-" + uuid; }

Task<> Save(std::string uuid, Picture texture) {
  // The lambda takes the picture over, so the background work holds its own.
  auto encoding =
      InBackground([texture = std::move(texture)] { return Base64::Encode(PictureCodec::EncodePng(texture)); });
  const std::string text = co_await encoding;
  Preferences::Current().SetString(GetKey(uuid), text);
  Preferences::Current().Flush();
}

Option<Picture> Read(const std::string& uuid) {
  // A failed Base64 decode goes on as empty bytes, which leaves the verdict to the picture
  // decoder.
  const auto png = Base64::Decode(Preferences::Current().GetString(GetKey(uuid)));
  return PictureCodec::Decode(png.GetOrElse(""), AvatarLimits::kLongestSide);
}

}  // namespace pelmar::PersistedAvatarTexture
