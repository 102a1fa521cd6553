/*
 * Finds the winning score by the variant's row in a small table, then by the match type or level.
 */
#include "core/records/match_win_score.h"

#include <algorithm>
#include <array>

namespace pelmar::MatchWinScore {
namespace {

constexpr int kDefaultScore = 100;

struct VariantScores {
  MatchVariant Variant;
  int Low;
  int Medium;
  int High;
  int Blitz;
};

constexpr std::array kScores{
    VariantScores{MatchVariant::Fives, 100, 150, 250, 100},
    VariantScores{MatchVariant::Draw, 80, 120, 200, 50},
    VariantScores{MatchVariant::Block, 50, 100, 150, 30},
};

int AtLevel(const VariantScores& scores, MatchWinScoreLevel level) {
  if (level == MatchWinScoreLevel::Low) return scores.Low;
  if (level == MatchWinScoreLevel::Medium) return scores.Medium;
  if (level == MatchWinScoreLevel::High) return scores.High;
  // The levels None and Blitz end here, so a casual Block match without a level plays to 100, not
  // to 50.
  return kDefaultScore;
}

}  // namespace

int Get(MatchType type, MatchVariant variant, MatchWinScoreLevel level) {
  const auto* scores = std::ranges::find(kScores, variant, &VariantScores::Variant);
  if (scores == kScores.end()) return kDefaultScore;
  // Blitz is settled before the level is looked at: Draw gives 50 even at High, where an AI or
  // casual match gives 200.
  if (type == MatchType::Blitz) return scores->Blitz;
  return type == MatchType::AI || type == MatchType::Casual ? AtLevel(*scores, level) : kDefaultScore;
}

}  // namespace pelmar::MatchWinScore
