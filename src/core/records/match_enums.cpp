/*
 * Names the match enumerations by position, so each list must follow the numbers of its
 * enumerators.
 */
#include "core/records/match_enums.h"

#include "core/enum_names.h"

namespace pelmar {

std::string ToString(MatchType type) { return NameByValue(type, {"AI", "Casual", "Blitz", "None"}); }

std::string ToString(MatchVariant variant) { return NameByValue(variant, {"Fives", "Draw", "Block"}); }

std::string ToString(MatchWinScoreLevel level) {
  return NameByValue(level, {"None", "Low", "Medium", "High", "Blitz"});
}

std::string ToString(AIMatchDifficulty difficulty) { return NameByValue(difficulty, {"One", "Two", "Three", "Four"}); }

std::string ToString(MultiplayerMatchStatus status) {
  // Error is -99 and has no place in a list that counts from 0, so it is answered first. The
  // filler at 4 keeps the later names in step: TimeExpired is 5 and stands sixth.
  if (status == MultiplayerMatchStatus::Error) return "Error";
  // No status has the number 4.
  return NameByValue(status, {"Matching", "Open", "Ended", "Declined", "4", "TimeExpired", "Starting", "Muted", "Quit",
                              "AdminClosed", "Cancelled"});
}

}  // namespace pelmar
