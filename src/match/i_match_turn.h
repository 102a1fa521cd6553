#pragma once

#include <memory>
#include <utility>

#include "core/records/ai_match.h"
#include "core/records/multiplayer_match.h"
#include "rules/turns/game_turn.h"

namespace pelmar {

/// A match together with its current turn, which a match that nobody has dealt does not have.
class IMatchTurn {
 public:
  virtual ~IMatchTurn() = default;

  virtual MatchPtr Match() const = 0;
  virtual const Option<pelmar::GameTurn>& GameTurn() const = 0;
};

using MatchTurnPtr = std::shared_ptr<const IMatchTurn>;

/// The pair for one kind of match.
template <class Kind>
class MatchTurnOf final : public IMatchTurn {
 public:
  using KindPtr = std::shared_ptr<const Kind>;

  MatchTurnOf(KindPtr match, Option<pelmar::GameTurn> gameTurn)
      : _match(std::move(match)), _gameTurn(std::move(gameTurn)) {
    if (!_match) throw ArgumentNullError("match");
  }

  MatchPtr Match() const override { return _match; }
  const Option<pelmar::GameTurn>& GameTurn() const override { return _gameTurn; }
  /// The match as its own kind.
  const KindPtr& Record() const { return _match; }

 private:
  KindPtr _match;
  Option<pelmar::GameTurn> _gameTurn;
};

using AIMatchTurn = MatchTurnOf<AIMatch>;
using MultiplayerMatchTurn = MatchTurnOf<MultiplayerMatch>;

}  // namespace pelmar
