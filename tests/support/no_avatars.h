#pragma once

#include "match/i_avatar_service.h"

namespace pelmar {

/// An avatar service whose every picture is blank and at hand at once.
struct NoAvatars : IAvatarService {
  Sprite PlaceholderSprite() const override { return {}; }
  Task<> CachePlayerSprite() override { return CompletedTask(); }
  Task<Sprite> FetchPlayerSprite() override { return CompletedTask(Sprite()); }
  Task<> CacheOpponentSprite(Option<MatchPtr>) override { return CompletedTask(); }
  Task<Sprite> FetchOpponentSprite(Option<MatchPtr>) override { return CompletedTask(Sprite()); }
};

}  // namespace pelmar
