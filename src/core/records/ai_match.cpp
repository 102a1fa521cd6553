/*
 * Builds matches against the computer and makes changed copies, leaving the original record
 * untouched.
 */
#include "core/records/ai_match.h"

#include "platform/runtime/random.h"

namespace pelmar {

AIMatch::AIMatch(MatchFields fields, AIMatchDifficulty difficulty, int playerScore, int aiScore)
    : Match(std::move(fields)), Difficulty(difficulty), PlayerScore(playerScore), AIScore(aiScore) {}

AIMatch::AIMatch(MatchVariant variant, MatchWinScoreLevel winScoreLevel, AIMatchDifficulty difficulty)
    : AIMatch({NewGuid(), Timestamp::Now(), Timestamp::Now(), 0, variant, winScoreLevel}, difficulty, 0, 0) {}

AIMatchPtr AIMatch::CopyWith(const Changes& changes) const {
  // The whole record is copied first, so uuid, creation time and difficulty carry over. With only
  // Step given as 5, the scores and the update time stay as well.
  auto copy = std::make_shared<AIMatch>(*this);
  copy->Updated = changes.Updated.OrElse(Updated);
  copy->PlayerScore = changes.PlayerScore.GetOrElse(PlayerScore);
  copy->AIScore = changes.AIScore.GetOrElse(AIScore);
  copy->Step = changes.Step.GetOrElse(Step);
  return copy;
}

}  // namespace pelmar
