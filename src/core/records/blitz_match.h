#pragma once

#include <memory>

#include "core/records/multiplayer_match.h"
#include "platform/runtime/time.h"

namespace pelmar {

class BlitzMatch;
using BlitzMatchPtr = std::shared_ptr<const BlitzMatch>;

/// A match against another user in which every turn runs against the host's clock.
class BlitzMatch final : public MultiplayerMatch {
 public:
  BlitzMatch(MatchFields fields, MultiplayerMatchFields multiplayer, DateTime expireTime, TimeSpan turnDuration);

  MatchType Type() const override { return MatchType::Blitz; }

  /// These two give a copy whose expire time is trusted again.
  BlitzMatchPtr CopyWith(const Changes& changes) const;
  BlitzMatchPtr CopyWithOpponentAsActivePlayer() const;
  BlitzMatchPtr CopyWithStaleExpireTime() const;

  /// The expire time is that of a turn which the local player has already finished and sent.
  bool HasStaleExpireTime = false;
  /// When the current turn runs out, on the server's clock.
  DateTime ExpireTime;
  TimeSpan TurnDuration;

 private:
  std::shared_ptr<BlitzMatch> Copy(bool hasStaleExpireTime) const;
};

}  // namespace pelmar
