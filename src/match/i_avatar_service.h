#pragma once

#include "core/records/match.h"
#include "platform/runtime/task.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

/// The pictures of the two players. A missing or unreachable picture gives the placeholder, and caching never fails.
class IAvatarService {
 public:
  virtual ~IAvatarService() = default;

  virtual Sprite PlaceholderSprite() const = 0;

  virtual Task<> CachePlayerSprite() = 0;
  virtual Task<Sprite> FetchPlayerSprite() = 0;

  /// Done at once for no match, or one without a human opponent.
  virtual Task<> CacheOpponentSprite(Option<MatchPtr> match) = 0;
  /// The computer has a picture for each difficulty; no match gives the placeholder.
  virtual Task<Sprite> FetchOpponentSprite(Option<MatchPtr> match) = 0;
};

}  // namespace pelmar
