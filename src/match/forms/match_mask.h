#pragma once

#include "core/records/match_enums.h"

/// The "mask" of a match form: the variant in bits 0-3, the type in 4-7, the win-score level in 8-11, muted in 16.
namespace pelmar::MatchMask {

inline constexpr int kMutedBit = 1 << 16;

/// Never sets the muted bit, which is the host's. These four raise an ArgumentError for a value that has no code.
int GetMask(MatchType matchType, MatchVariant variant, MatchWinScoreLevel winScoreLevel);
int FromMatchType(MatchType matchType);
int FromVariant(MatchVariant variant);
int FromWinScoreLevel(MatchWinScoreLevel winScoreLevel);

/// An unknown code reads as Fives, Casual or Medium.
MatchVariant GetVariant(int mask);
MatchType GetMatchType(int mask);
MatchWinScoreLevel GetWinScoreLevel(int mask);
bool GetIsMuted(int mask);

}  // namespace pelmar::MatchMask
