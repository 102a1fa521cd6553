/*
 * Declares the kind of match that adds no fields of its own to a multiplayer match. It supplies
 * the type tag and two copying methods, which return new shared records and leave this one
 * unchanged.
 */
#pragma once

#include <memory>

#include "core/records/multiplayer_match.h"

namespace pelmar {

class CasualMatch;
using CasualMatchPtr = std::shared_ptr<const CasualMatch>;

/// A match against another user without a clock.
class CasualMatch final : public MultiplayerMatch {
 public:
  CasualMatch(MatchFields fields, MultiplayerMatchFields multiplayer)
      : MultiplayerMatch(std::move(fields), std::move(multiplayer)) {}

  MatchType Type() const override { return MatchType::Casual; }

  CasualMatchPtr CopyWith(const Changes& changes) const;
  CasualMatchPtr CopyWithOpponentAsActivePlayer() const;
};

}  // namespace pelmar
