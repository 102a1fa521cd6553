#pragma once

#include <string>

#include "core/logs/instance_tracker.h"
#include "platform/runtime/option.h"
#include "platform/runtime/task.h"
#include "platform/ui/drawing/picture.h"
#include "services/avatars/avatar_cache.h"

namespace pelmar {

class GameSettings;
class IHttp;

/// Downloads the players' pictures, and keeps them for the life of the game scene. Failures are logged, never raised.
class AvatarRepository {
 public:
  /// A success without a texture means that the player has no avatar.
  struct Download {
    bool Success = false;
    Option<Picture> Texture;
  };

  AvatarRepository(GameSettings& gameSettings, IHttp& http) : _gameSettings(gameSettings), _http(http) {}

  /// Throws ArgumentError for a uuid that cannot be a path segment.
  std::string UrlForPlayerUuid(const std::string& uuid) const;

  Task<Download> FetchTexture(std::string uuid);

  /// After a failure the local player gets the stored picture for good; anybody else is tried again next time.
  Task<> CacheSpriteForPlayerUuid(std::string uuid, bool isLocalPlayer);
  Task<Option<Sprite>> FetchSpriteForPlayerUuid(std::string uuid, bool isLocalPlayer);

  static Option<Sprite> GetPersistedLocalPlayerAvatar(const std::string& uuid);

 private:
  void Cache(const std::string& uuid, const Option<Sprite>& sprite);
  void LogFailure(const std::string& detail) const;

  InstanceTracker::Registration _tracked{*this};
  GameSettings& _gameSettings;
  IHttp& _http;
  AvatarCache _cache;
  TaskScope _saves;
};

}  // namespace pelmar
