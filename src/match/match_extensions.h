#pragma once

#include <string>

#include "core/records/ai_match.h"
#include "core/records/blitz_match.h"
#include "core/records/casual_match.h"
#include "match/i_avatar_service.h"

/// The questions that everybody asks of a match. With no match, the answer is false, 0, the empty text or nothing.
/// A match that is neither against the computer nor multiplayer raises an ArgumentError where the kind matters.
namespace pelmar::MatchExtensions {

using OptionalMatch = Option<MatchPtr>;

inline Option<AIMatchPtr> WhereAI(const OptionalMatch& match) { return match.Where<AIMatch>(); }
inline Option<MultiplayerMatchPtr> WhereMultiplayer(const OptionalMatch& match) {
  return match.Where<MultiplayerMatch>();
}
inline Option<CasualMatchPtr> WhereCasual(const OptionalMatch& match) { return match.Where<CasualMatch>(); }
inline Option<BlitzMatchPtr> WhereBlitz(const OptionalMatch& match) { return match.Where<BlitzMatch>(); }

/// Null for a match of another kind.
inline const MultiplayerMatch* AsMultiplayer(const Match& match) {
  return dynamic_cast<const MultiplayerMatch*>(&match);
}

/// Runs `ifAction` with the match as a `const Kind&`, or `elseAction` for another kind. With no match neither runs.
template <class Kind>
Unit If(const OptionalMatch& match, auto&& ifAction, auto&& elseAction) {
  if (!match) return {};
  return match.Where<Kind>().Switch(elseAction, [&](const auto& narrowed) { ifAction(*narrowed); });
}

Unit IfAI(const OptionalMatch& match, auto&& ifAction, auto&& elseAction) {
  return If<AIMatch>(match, ifAction, elseAction);
}

Unit IfMultiplayer(const OptionalMatch& match, auto&& ifAction, auto&& elseAction) {
  return If<MultiplayerMatch>(match, ifAction, elseAction);
}

Unit IfCasual(const OptionalMatch& match, auto&& ifAction, auto&& elseAction) {
  return If<CasualMatch>(match, ifAction, elseAction);
}

Unit IfBlitz(const OptionalMatch& match, auto&& ifAction, auto&& elseAction) {
  return If<BlitzMatch>(match, ifAction, elseAction);
}

/// `func` of the match, or `noneValue` when there is none.
template <class T>
T MatchSwitch(const OptionalMatch& match, T noneValue, T (*func)(const Match&)) {
  return match ? func(**match) : noneValue;
}

bool IsType(const Match& match, MatchType type);
bool IsType(const OptionalMatch& match, MatchType type);

/// A multiplayer match is over when it is not active; one against the computer, when a score reaches the win score.
bool IsMatchOver(const Match& match);
bool IsMatchOver(const OptionalMatch& match);

/// Against the computer this is true for as long as the match lasts.
bool IsPlayersTurn(const Match& match);
bool IsPlayersTurn(const OptionalMatch& match);

/// Only an opponent on another device is ever waited for.
bool IsOpponentToMove(const Match& match);
bool IsOpponentToMove(const OptionalMatch& match);

bool DidPlayerWin(const Match& match);
bool DidPlayerWin(const OptionalMatch& match);

int GetPlayerScore(const Match& match);
int GetPlayerScore(const OptionalMatch& match);
int GetOpponentScore(const Match& match);
int GetOpponentScore(const OptionalMatch& match);

/// What the screen calls the opponent: a user name, a difficulty, or why there is no name to show.
std::string GetOpponentName(const Match& match);
std::string GetOpponentName(const OptionalMatch& match);

/// Where there is no usable uuid this gives the text of `GetOpponentName`, which equals no sender's uuid.
std::string GetOpponentUuid(const Match& match);
std::string GetOpponentUuid(const OptionalMatch& match);

bool GetIsMuted(const Match& match);
bool GetIsMuted(const OptionalMatch& match);

bool HasOpponent(const Match& match);
bool HasMultiplayerOpponent(const Match& match);
bool HasMultiplayerOpponent(const OptionalMatch& match);
bool HasNonMutedMultiplayerOpponent(const Match& match);
bool HasNonMutedMultiplayerOpponent(const OptionalMatch& match);

Option<Player> GetOpponent(const OptionalMatch& match);
bool IsOpponentDeleted(const OptionalMatch& match);

MatchType GetMatchType(const OptionalMatch& match);
int GetStep(const OptionalMatch& match);
std::string GetMatchUuid(const OptionalMatch& match);

/// For example "FIVES to 150".
std::string GetMatchDescription(const Match& match);
std::string GetMatchDescription(const OptionalMatch& match);

std::string VariantName(const Match& match);
int WinScore(const Match& match);
std::string DifficultyName(const AIMatch& aiMatch);

Task<Sprite> FetchPlayerAvatar(IAvatarService& avatarService);
Task<Sprite> FetchOpponentAvatar(const OptionalMatch& match, IAvatarService& avatarService);

}  // namespace pelmar::MatchExtensions
