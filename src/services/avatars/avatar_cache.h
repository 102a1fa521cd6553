#pragma once

#include <map>
#include <string>

#include "platform/ui/drawing/sprite.h"

namespace pelmar {

/// What is known of one player's picture, which may be that there is none.
struct CachedAvatar {
  static CachedAvatar WithAvatar(Sprite sprite) { return {true, std::move(sprite)}; }
  static CachedAvatar WithNoAvatar() { return {}; }

  bool HasAvatar = false;
  Sprite Avatar;
};

/// The avatars fetched so far, by player uuid.
class AvatarCache {
 public:
  bool HasCacheForKey(const std::string& uuid) const { return _entries.contains(uuid); }
  const CachedAvatar& GetForKey(const std::string& uuid) const { return _entries.at(uuid); }
  void SetForKey(const std::string& uuid, CachedAvatar entry) { _entries[uuid] = std::move(entry); }

  void CacheAvatar(const std::string& uuid, Sprite sprite) {
    SetForKey(uuid, CachedAvatar::WithAvatar(std::move(sprite)));
  }
  void CacheNoAvatar(const std::string& uuid) { SetForKey(uuid, CachedAvatar::WithNoAvatar()); }

 private:
  std::map<std::string, CachedAvatar> _entries;
};

}  // namespace pelmar
