/*
 * Declares an avatar source that answers separately for the local player and for a match's
 * opponent, with a placeholder sprite beside them. It holds nothing but references, so the
 * repository, the avatar references and the local user must outlive it.
 */
#pragma once

#include <string>

#include "match/i_avatar_service.h"

namespace pelmar {

class AvatarRepository;
struct AvatarReferences;
class LocalUser;

/// The hosted edition's avatars: downloaded for people, built in for the computer.
class AvatarService final : public IAvatarService {
 public:
  AvatarService(AvatarRepository& avatarRepository, const AvatarReferences& avatarReferences, LocalUser& localUser)
      : _avatarRepository(avatarRepository), _avatarReferences(avatarReferences), _localUser(localUser) {}

  Sprite PlaceholderSprite() const override;
  Task<> CachePlayerSprite() override;
  Task<Sprite> FetchPlayerSprite() override;
  Task<> CacheOpponentSprite(Option<MatchPtr> match) override;
  Task<Sprite> FetchOpponentSprite(Option<MatchPtr> match) override;

  // Takes the uuid by value, so a suspended task does not depend on the caller's string.
  Task<Sprite> FetchSpriteOrPlaceholder(std::string uuid, bool isLocalPlayer);

 private:
  AvatarRepository& _avatarRepository;
  const AvatarReferences& _avatarReferences;
  LocalUser& _localUser;
};

}  // namespace pelmar
