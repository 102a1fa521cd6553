/*
 * Chooses the picture for each side of a match. The Cache methods load ahead and the Fetch methods
 * return a sprite to show; both go through the repository's cache, so a fetch after a successful
 * load downloads nothing.
 */
#include "services/avatars/avatar_service.h"

#include "core/records/ai_match.h"
#include "core/records/local_user.h"
#include "core/records/multiplayer_match.h"
#include "services/avatars/avatar_references.h"
#include "services/avatars/avatar_repository.h"

namespace pelmar {

Sprite AvatarService::PlaceholderSprite() const { return _avatarReferences.Placeholder; }

Task<> AvatarService::CachePlayerSprite() {
  if (!_localUser.HasValue()) return CompletedTask();
  return _avatarRepository.CacheSpriteForPlayerUuid(_localUser.Uuid(), /*isLocalPlayer=*/true);
}

Task<Sprite> AvatarService::FetchPlayerSprite() {
  if (!_localUser.HasValue()) return CompletedTask(PlaceholderSprite());
  return FetchSpriteOrPlaceholder(_localUser.Uuid(), /*isLocalPlayer=*/true);
}

Task<> AvatarService::CacheOpponentSprite(Option<MatchPtr> match) {
  // Empty for no match, for a match of another type and for a multiplayer match without an
  // opponent; there is nothing to load then.
  const auto opponent = match.Where<MultiplayerMatch>().Bind(&MultiplayerMatch::OpponentPlayer);
  if (!opponent) return CompletedTask();
  return _avatarRepository.CacheSpriteForPlayerUuid(opponent->Uuid(), /*isLocalPlayer=*/false);
}

Task<Sprite> AvatarService::FetchOpponentSprite(Option<MatchPtr> match) {
  if (!match) return CompletedTask(PlaceholderSprite());
  if (const auto computer = match.Where<AIMatch>())
    return CompletedTask(_avatarReferences.ForDifficulty((*computer)->Difficulty));
  const auto multiplayer = std::dynamic_pointer_cast<const MultiplayerMatch>(*match);
  // The task carries the error, which comes out when it is awaited and not at the call.
  if (!multiplayer) return FailedTask<Sprite>(std::make_exception_ptr(InvalidOperationError("invalid match type")));
  // A muted opponent's picture is not asked for here, though CacheOpponentSprite loads it all the
  // same.
  if (multiplayer->IsMuted || !multiplayer->OpponentPlayer) return CompletedTask(PlaceholderSprite());
  return FetchSpriteOrPlaceholder(multiplayer->OpponentPlayer->Uuid(), /*isLocalPlayer=*/false);
}

Task<Sprite> AvatarService::FetchSpriteOrPlaceholder(std::string uuid, bool isLocalPlayer) {
  auto fetch = _avatarRepository.FetchSpriteForPlayerUuid(uuid, isLocalPlayer);
  const auto sprite = co_await fetch;
  // The placeholder is not put in the cache, so an opponent whose download failed is tried again
  // at the next fetch.
  co_return sprite.GetOrElse(PlaceholderSprite());
}

}  // namespace pelmar
