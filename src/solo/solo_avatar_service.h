#pragma once

#include "match/i_avatar_service.h"
#include "services/avatars/avatar_references.h"

namespace pelmar {

/// Only the avatars that come with the game: the placeholder for the player, and the computer's for its difficulty.
class SoloAvatarService final : public IAvatarService {
 public:
  explicit SoloAvatarService(const AvatarReferences& avatarReferences) : _avatarReferences(avatarReferences) {}

  Sprite PlaceholderSprite() const override { return _avatarReferences.Placeholder; }

  Task<> CachePlayerSprite() override { return CompletedTask(); }
  Task<Sprite> FetchPlayerSprite() override { return CompletedTask(PlaceholderSprite()); }

  Task<> CacheOpponentSprite(Option<MatchPtr>) override { return CompletedTask(); }
  /// Fails for a multiplayer match.
  Task<Sprite> FetchOpponentSprite(Option<MatchPtr> match) override;

 private:
  const AvatarReferences& _avatarReferences;
};

}  // namespace pelmar
