/*
 * Chooses the opponent's sprite: the placeholder without a match, the one for its difficulty for a
 * computer match, otherwise an InvalidOperationError.
 */
#include "solo/solo_avatar_service.h"

#include "core/records/ai_match.h"

namespace pelmar {

Task<Sprite> SoloAvatarService::FetchOpponentSprite(Option<MatchPtr> match) {
  if (!match) co_return PlaceholderSprite();
  const auto computer = match.Where<AIMatch>();
  if (!computer) throw InvalidOperationError("invalid match type");
  co_return _avatarReferences.ForDifficulty((*computer)->Difficulty);
}

}  // namespace pelmar
