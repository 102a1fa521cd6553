#pragma once

#include <memory>

#include "core/records/match.h"

namespace pelmar {

class AIMatch;
using AIMatchPtr = std::shared_ptr<const AIMatch>;

/// A match against the computer.
class AIMatch final : public Match {
 public:
  /// What is left out stays as it is.
  struct Changes {
    Option<Timestamp> Updated;
    Option<int> PlayerScore;
    Option<int> AIScore;
    Option<int> Step;
  };

  AIMatch(MatchFields fields, AIMatchDifficulty difficulty, int playerScore, int aiScore);
  /// A new match, with a uuid of its own, made now.
  AIMatch(MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty);

  MatchType Type() const override { return MatchType::AI; }
  AIMatchPtr CopyWith(const Changes& changes) const;

  AIMatchDifficulty Difficulty;
  int PlayerScore;
  int AIScore;
};

}  // namespace pelmar
