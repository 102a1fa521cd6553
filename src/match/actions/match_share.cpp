/*
 * Words the result of a finished match from the local player's side. GetShareMessage first rules
 * out a missing match, an unknown kind and a match still going on, logging each, and then chooses
 * between a sentence with the score and one about how the match was broken off.
 */
#include "match/actions/match_share.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "match/match_extensions.h"

namespace pelmar::MatchShare {
namespace {

using namespace MatchExtensions;

Option<std::string> NothingBecause(std::string_view reason, const std::string& detail) {
  Remote::Log("MatchShare", reason, detail);
  return Nothing;
}

// Puts the player's own score first, whoever won: 61 against 45 gives "beat" and 61-45, while 45
// against 61 gives "lost to" and 45-61.
std::string PlayedOut(const Match& match, const std::string& opponent) {
  const int own = GetPlayerScore(match);
  const int theirs = GetOpponentScore(match);
  return fmt::format("I just {0} {1} {2}-{3} in Pelmar!", own > theirs ? "beat" : "lost to", opponent, own, theirs);
}

Option<std::string> BrokenOff(PlayerInMatchStatus status, const std::string& name) {
  // The status is the local player's: Quit and TimeExpired are the player's own doing, and the two
  // ending in On are the opponent's.
  switch (status) {
    case PlayerInMatchStatus::Quit:
      return "I resigned a game with " + name + ".";
    case PlayerInMatchStatus::TimeExpired:
      return "I let a game expire with " + name + ".";
    case PlayerInMatchStatus::QuitOn:
      return name + " resigned a game with me.";
    case PlayerInMatchStatus::TimeExpiredOn:
      return name + " let a game expire with me.";
    default:
      return Nothing;
  }
}

Option<std::string> ForMultiplayer(const MultiplayerMatch& match) {
  // Scores are compared only for a match that was played to its end. One that is over in another
  // way may have a leader who resigned, so the status tells the story instead.
  if (match.Status == MultiplayerMatchStatus::Ended) return PlayedOut(match, GetOpponentName(match));
  return BrokenOff(match.LocalPlayer.Status, GetOpponentName(match));
}

}  // namespace

Option<std::string> GetShareMessage(const Option<MatchPtr>& match) {
  // Has to come first, as the later refusals dereference the match for their detail.
  if (!match) return NothingBecause("Match is null", "");
  const auto ai = WhereAI(match);
  const auto multiplayer = WhereMultiplayer(match);
  if (!ai && !multiplayer) return NothingBecause("Invalid match type", (*match)->ToString());
  if (!IsMatchOver(match)) return NothingBecause("Sharing match not over", (*match)->ToString());
  return ai ? PlayedOut(**ai, "the " + DifficultyName(**ai) + " AI") : ForMultiplayer(**multiplayer);
}

}  // namespace pelmar::MatchShare
