/*
 * Fetches a player's picture over HTTP, decodes it in the background and caches a sprite by uuid.
 * A download ends in a picture, in the answer that there is none, or in a failure. The first two
 * are cached; a failure falls back to the stored picture for the local player and caches nothing
 * for others. FetchSpriteForPlayerUuid waits for the caching and then reads its result from the
 * cache.
 */
#include "services/avatars/avatar_repository.h"

#include <fmt/format.h>

#include "core/extensions/exception_extensions.h"
#include "core/logs/remote.h"
#include "core/sprite_factory.h"
#include "core/timing.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/net/http.h"
#include "platform/device/net/url.h"
#include "platform/runtime/background.h"
#include "services/avatars/avatar_limits.h"
#include "services/avatars/persisted_avatar_texture.h"
#include "services/settings/game_settings.h"

namespace pelmar {
namespace {

constexpr int kSpriteSize = 300;

/// Gives the picture at the size of its sprite, so that no work on its pixels is left for the frame.
Task<Picture> Decode(std::string bytes) {
  return InBackground([bytes = std::move(bytes)] {
    const auto picture = PictureCodec::Decode(bytes, AvatarLimits::kLongestSide);
    // An HttpError, so that FetchTexture logs it together with the URL.
    if (!picture) throw HttpError("The response is no picture, or too large a one");
    return picture->Resized(kSpriteSize, kSpriteSize);
  });
}

Option<Sprite> ToSprite(const Option<Picture>& texture) {
  if (!texture) return Nothing;
  return SpriteFactory::FromTexture(texture, kSpriteSize);
}

}  // namespace

std::string AvatarRepository::UrlForPlayerUuid(const std::string& uuid) const {
  return _gameSettings.StateOrDefault().CdnUrl + "/" + Url::PathSegment(uuid);
}

Task<AvatarRepository::Download> AvatarRepository::FetchTexture(std::string uuid) {
  HttpRequest request{.Timeout = Timing::NetworkTimeout, .LargestResponse = AvatarLimits::kBytes};
  try {
    // Built inside the try, so that a refused uuid ends as a logged failure too.
    request.Url = UrlForPlayerUuid(uuid);
    auto exchange = _http.Send(request);
    HttpResponse response = co_await exchange;
    // No content means that the player has no avatar. It has to be checked before the decoding,
    // which would turn an empty body into a failure.
    if (response.Status == HttpResponse::kNoContent) co_return Download{true, Nothing};
    response.EnsureSuccess();
    auto decoding = Decode(std::move(response.Body));
    Picture picture = co_await decoding;
    co_return Download{true, std::move(picture)};
  } catch (const HttpError& error) {
    LogFailure(fmt::format("{} | {} {}", error.what(), ExceptionExtensions::Log(error), request.Url));
  } catch (const std::exception& error) {
    LogFailure(ExceptionExtensions::Log(error));
  }
  co_return Download{};
}

Task<> AvatarRepository::CacheSpriteForPlayerUuid(std::string uuid, bool isLocalPlayer) {
  if (_cache.HasCacheForKey(uuid)) co_return;
  auto fetch = FetchTexture(uuid);
  const Download download = co_await fetch;
  // The picture is saved as already resized. The save is not awaited, so the sprite is cached
  // without waiting for it to finish.
  if (isLocalPlayer && download.Texture) _saves.Start(PersistedAvatarTexture::Save(uuid, *download.Texture));
  if (download.Success) {
    Cache(uuid, ToSprite(download.Texture));
  } else if (isLocalPlayer) {
    // With nothing stored, this caches that there is no avatar, so the download is not tried again
    // either.
    Cache(uuid, GetPersistedLocalPlayerAvatar(uuid));
  }
}

Task<Option<Sprite>> AvatarRepository::FetchSpriteForPlayerUuid(std::string uuid, bool isLocalPlayer) {
  auto caching = CacheSpriteForPlayerUuid(uuid, isLocalPlayer);
  co_await caching;
  // No entry means that another player's download failed; an entry without an avatar means that
  // there is none to show.
  if (!_cache.HasCacheForKey(uuid) || !_cache.GetForKey(uuid).HasAvatar) co_return Nothing;
  co_return _cache.GetForKey(uuid).Avatar;
}

Option<Sprite> AvatarRepository::GetPersistedLocalPlayerAvatar(const std::string& uuid) {
  return ToSprite(PersistedAvatarTexture::Read(uuid));
}

void AvatarRepository::Cache(const std::string& uuid, const Option<Sprite>& sprite) {
  sprite.Switch([&] { _cache.CacheNoAvatar(uuid); }, [&](const Sprite& avatar) { _cache.CacheAvatar(uuid, avatar); });
}

void AvatarRepository::LogFailure(const std::string& detail) const {
  Remote::Log(*this, "Error fetching avatar", detail);
}

}  // namespace pelmar
