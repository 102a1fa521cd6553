/*
 * Builds blitz matches and their changed copies. Each of these goes through Copy, which must be
 * told whether the expire time is stale.
 */
#include "core/records/blitz_match.h"

namespace pelmar {

BlitzMatch::BlitzMatch(MatchFields fields, MultiplayerMatchFields multiplayer, DateTime expireTime,
                       TimeSpan turnDuration)
    : MultiplayerMatch(std::move(fields), std::move(multiplayer)), ExpireTime(expireTime), TurnDuration(turnDuration) {}

BlitzMatchPtr BlitzMatch::CopyWith(const Changes& changes) const {
  auto copy = Copy(/*hasStaleExpireTime=*/false);
  CopyTo(*copy, changes);
  return copy;
}

BlitzMatchPtr BlitzMatch::CopyWithOpponentAsActivePlayer() const {
  auto copy = Copy(/*hasStaleExpireTime=*/false);
  copy->Turn = WhoseTurn::Opponent;
  return copy;
}

BlitzMatchPtr BlitzMatch::CopyWithStaleExpireTime() const { return Copy(/*hasStaleExpireTime=*/true); }

// Takes every field from this record, ExpireTime included, and sets only the mark anew. Hence
// CopyWith clears a stale mark even when it is given no changes.
std::shared_ptr<BlitzMatch> BlitzMatch::Copy(bool hasStaleExpireTime) const {
  auto copy = std::make_shared<BlitzMatch>(*this);
  copy->HasStaleExpireTime = hasStaleExpireTime;
  return copy;
}

}  // namespace pelmar
