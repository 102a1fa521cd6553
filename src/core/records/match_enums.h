#pragma once

#include <string>

namespace pelmar {

/// The enumerations that classify a match. Their numbers are fixed: several travel to the host.
enum class MatchType { AI, Casual, Blitz, None };
enum class MatchVariant { Fives, Draw, Block };
enum class MatchWinScoreLevel { None, Low, Medium, High, Blitz };
enum class AIMatchDifficulty { One, Two, Three, Four };

enum class MultiplayerMatchStatus {
  Matching = 0,
  Open = 1,
  Ended = 2,
  Declined = 3,
  TimeExpired = 5,
  Starting = 6,
  Muted = 7,
  Quit = 8,
  AdminClosed = 9,
  Cancelled = 10,
  Error = -99,
};

std::string ToString(MatchType type);
std::string ToString(MatchVariant variant);
std::string ToString(MatchWinScoreLevel level);
std::string ToString(AIMatchDifficulty difficulty);
std::string ToString(MultiplayerMatchStatus status);

/// `Muted` and `Error` are neither active nor over.
namespace MultiplayerMatchStatusExt {

constexpr bool IsActive(MultiplayerMatchStatus status) {
  using enum MultiplayerMatchStatus;
  return status == Matching || status == Open || status == Starting;
}

constexpr bool IsQuitOrExpired(MultiplayerMatchStatus status) {
  return status == MultiplayerMatchStatus::TimeExpired || status == MultiplayerMatchStatus::Quit;
}

constexpr bool IsOver(MultiplayerMatchStatus status) {
  using enum MultiplayerMatchStatus;
  return IsQuitOrExpired(status) || status == Ended || status == Declined || status == AdminClosed ||
         status == Cancelled;
}

}  // namespace MultiplayerMatchStatusExt
}  // namespace pelmar
