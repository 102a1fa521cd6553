#pragma once

#include "core/records/match_enums.h"

/// The score that wins a match.
namespace pelmar::MatchWinScore {

/// A blitz match has one score for each variant, whatever the level. Anything outside the table plays to 100.
int Get(MatchType type, MatchVariant variant, MatchWinScoreLevel level);

}  // namespace pelmar::MatchWinScore
